// The program's event queue: oldest first, with the de-duplication both backends rely on
// (a burst of identical notifications, such as a list box's selection change followed by
// its button release, reaches the program once).
#include "gui/event_queue.h"

#include <algorithm>

namespace gui {

void EventQueue::Push(const Event& event) {
    // Only the last waiting event counts: the same event after a different one is news.
    if (!events_.empty() && events_.back() == event) return;
    events_.push_back(event);
}

bool EventQueue::Pop(Event& event) {
    if (events_.empty()) return false;
    event = events_.front();
    events_.pop_front();
    return true;
}

void EventQueue::DiscardWindow(int window) {
    std::erase_if(events_, [window](const Event& e) { return e.window == window; });
}

EventQueue& ProgramEvents() {
    static EventQueue queue;
    return queue;
}

}  // namespace gui
