// The program's event queue: order, de-duplication against the last waiting event only,
// and the discarding of a closed window's events.
#include <gtest/gtest.h>

#include "gui/event_queue.h"

namespace {

using gui::Event;

// Drives a bare gui::EventQueue with hand-made events, with no window or toolkit behind it. The
// tests push events, then compare what Drain takes out with the expected list, or count it where
// order is not in question. Two events are equal when window, number, kind and sub-kind all agree,
// and the cases turn on which waiting event a new one is compared with.
Event Gadget(int window, int number, int subKind) {
    return Event{gui::GadgetEvent, window, number, subKind};
}

std::vector<Event> Drain(gui::EventQueue& queue) {
    std::vector<Event> events;
    Event e;
    while (queue.Pop(e)) events.push_back(e);
    return events;
}

TEST(EventQueue, IdenticalToTheLastWaitingEventIsDropped) {
    gui::EventQueue queue;
    queue.Push(Gadget(1, 9, gui::LeftClick));
    queue.Push(Gadget(1, 9, gui::LeftClick));
    queue.Push(Gadget(1, 9, gui::LeftDoubleClick));
    EXPECT_EQ(Drain(queue), (std::vector<Event>{Gadget(1, 9, gui::LeftClick),
                                                Gadget(1, 9, gui::LeftDoubleClick)}));
}

TEST(EventQueue, SameEventAfterADifferentOneIsQueuedAgain) {
    gui::EventQueue queue;
    queue.Push(Gadget(1, 9, gui::LeftClick));
    queue.Push(Gadget(1, 10, gui::LeftClick));
    // The last waiting event is now the one for gadget 10, so the equal event two places back does
    // not count and three remain.
    queue.Push(Gadget(1, 9, gui::LeftClick));
    EXPECT_EQ(Drain(queue).size(), 3u);
}

TEST(EventQueue, AnEventTakenMeanwhileNoLongerCounts) {
    gui::EventQueue queue;
    queue.Push(Gadget(1, 9, gui::LeftClick));
    Event e;
    ASSERT_TRUE(queue.Pop(e));
    // The Pop above left nothing waiting to compare with, so an event equal to the one just taken
    // must be queued.
    queue.Push(Gadget(1, 9, gui::LeftClick));
    EXPECT_FALSE(queue.Empty());
}

TEST(EventQueue, EventsDifferingInOneFieldAreDistinct) {
    gui::EventQueue queue;
    // Neighbours differ in window, then kind, then sub-kind, so a comparison that skipped one of
    // these would drop an event and leave fewer than four.
    queue.Push(Event{gui::CommandEvent, 1, 31, 0});
    queue.Push(Event{gui::CommandEvent, 2, 31, 0});
    queue.Push(Event{gui::GadgetEvent, 2, 31, 0});
    queue.Push(Event{gui::GadgetEvent, 2, 31, 1});
    EXPECT_EQ(Drain(queue).size(), 4u);
}

TEST(EventQueue, DiscardWindowKeepsTheOthersInOrder) {
    gui::EventQueue queue;
    queue.Push(Gadget(1, 7, gui::LeftClick));
    queue.Push(Gadget(3, 26, gui::LeftClick));
    // The discard goes by window whatever the kind, so this close event must vanish along with the
    // gadget event.
    queue.Push(Event{gui::CloseEvent, 3, 0, 0});
    queue.Push(Gadget(1, 15, gui::LeftClick));
    queue.DiscardWindow(3);
    EXPECT_EQ(Drain(queue),
              (std::vector<Event>{Gadget(1, 7, gui::LeftClick), Gadget(1, 15, gui::LeftClick)}));
}

TEST(EventQueue, PopOnEmptyAnswersFalse) {
    gui::EventQueue queue;
    Event e{gui::CloseEvent, 5, 5, 5};
    EXPECT_FALSE(queue.Pop(e));
    EXPECT_TRUE(queue.Empty());
}

}  // namespace
