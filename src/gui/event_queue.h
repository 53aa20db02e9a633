// The queue of program events, shared by both backends. An event identical in kind,
// window, number and sub-kind to the last event still waiting is not queued again.
#pragma once

#include <deque>

#include "gui/gui.h"

namespace gui {

class EventQueue {
  public:
    void Push(const Event& event);
    bool Pop(Event& event);  // oldest first; false when empty
    bool Empty() const { return events_.empty(); }
    void DiscardWindow(int window);
    void Clear() { events_.clear(); }

  private:
    std::deque<Event> events_;
};

// The one queue of the program.
EventQueue& ProgramEvents();

}  // namespace gui
