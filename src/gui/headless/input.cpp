// Headless input: the window messages the driver queued are taken one per poll and handled
// as the window system would (the active window's shortcuts first, then Tab, then the
// focused gadget), producing program events; plus the shortcut registration, and the delayed
// input the test driver queues (Model::delayedInput) run when it comes due.
#include <algorithm>
#include <utility>

#include "gui/event_queue.h"
#include "gui/headless/input_messages.h"
#include "gui/headless/model.h"
#include "gui/shortcut_table.h"
#include "sys/sys.h"

namespace gui {

using namespace headless;

namespace {

constexpr int kKeyF4 = 115;

// Runs the delayed input that has come due, in the order it was registered.
void RunDueInput() {
    Model& m = State();
    ++m.polls;
    while (true) {
        auto due =
            std::find_if(m.delayedInput.begin(), m.delayedInput.end(),
                         [&m](const Model::DelayedInput& d) { return d.afterPolls <= m.polls; });
        if (due == m.delayedInput.end()) return;
        std::function<void()> action = std::move(due->action);
        m.delayedInput.erase(due);
        action();
    }
}

void MoveFocus(Window& window, bool backwards) {
    std::vector<const Gadget*> stops;
    for (const auto& [number, gadget] : State().gadgets) {
        if (gadget.window == window.number && gadget.FocusStop()) stops.push_back(&gadget);
    }
    if (stops.empty()) return;
    std::sort(stops.begin(), stops.end(),
              [](const Gadget* a, const Gadget* b) { return a->sequence < b->sequence; });
    const int count = static_cast<int>(stops.size());
    auto at = std::find_if(stops.begin(), stops.end(),
                           [&window](const Gadget* g) { return g->number == window.focus; });
    int next;
    if (at == stops.end()) {
        next = backwards ? count - 1 : 0;
    } else {
        const int index = static_cast<int>(at - stops.begin());
        next = (index + (backwards ? count - 1 : 1)) % count;
    }
    window.focus = stops[next]->number;
}

// A key on the grid, with the keys' rules of a multi-selection list view: arrows, Home, End,
// PageUp, PageDown and Space change the marks; a letter or digit, as the character it types,
// marks the next row that begins with it. Each key is a moment apart from the last one.
void GridKey(Gadget& gadget, int key, int modifiers) {
    if (modifiers & ModAlt) return;
    ListData& list = *gadget.list;
    const bool shift = (modifiers & ModShift) != 0;
    const bool ctrl = (modifiers & ModControl) != 0;
    int shown = -1;
    MarkKey markKey;
    if (MarkKeyOf(key, markKey)) {
        shown = list.input.Key(list.SyncedMarks(), markKey, shift, ctrl,
                               GridView{list.topRow, VisibleRows(gadget)});
    } else {
        const bool letter = key >= 'A' && key <= 'Z';
        if (ctrl || !(letter || (key >= '0' && key <= '9'))) return;
        const char typed = static_cast<char>(letter && !shift ? key - 'A' + 'a' : key);
        shown = list.input.Character(
            list.SyncedMarks(), typed, static_cast<unsigned long>(State().polls) * 1000,
            [&list](int row) { return list.rows.Cell(row, 0); }, sys::AnsiLowerTable());
    }
    if (shown >= 0) GridEnsureVisible(gadget.number, shown);
}

// A key the focused gadget handles itself.
void GadgetKey(Gadget& gadget, int key, int modifiers) {
    if (gadget.kind == GadgetKind::Grid) {
        GridKey(gadget, key, modifiers);
        return;
    }
    if (modifiers != ModNone) return;
    switch (gadget.kind) {
        case GadgetKind::Button:
            if (key == KeySpace) PushGadgetEvent(gadget, LeftClick);
            break;
        case GadgetKind::ListBox:
            if (key == KeyUp || key == KeyDown) {
                const int last = static_cast<int>(gadget.items.size()) - 1;
                if (last < 0) break;
                int target = gadget.selected < 0 ? 0 : gadget.selected + (key == KeyDown ? 1 : -1);
                target = std::clamp(target, 0, last);
                if (target != gadget.selected) {
                    gadget.selected = target;
                    PushGadgetEvent(gadget, LeftClick);
                }
            }
            break;
        case GadgetKind::CheckList:
            if (const int row = gadget.list->SyncedMarks().Focus(); key == KeySpace && row >= 0) {
                gadget.list->SetChecked(row, !gadget.list->Checked(row));
                PushGadgetEvent(gadget, ContentChanged);
            }
            break;
        default:
            break;
    }
}

}  // namespace

namespace headless {

void PushGadgetEvent(const Gadget& gadget, int subKind) {
    ProgramEvents().Push(Event{GadgetEvent, gadget.window, gadget.number, subKind});
}

bool Reachable(int window) {
    const Window* w = WindowAt(window);
    return w != nullptr && w->visible && !w->minimised;
}

void ProcessKey(int key, int modifiers) {
    Window* window = WindowAt(State().activeWindow);
    if (window == nullptr) return;
    if (key == KeyEscape && modifiers == ModNone) State().stopKey = true;
    if (const int command = Shortcuts().Lookup(window->number, key, modifiers)) {
        ProgramEvents().Push(Event{CommandEvent, window->number, command, 0});
        return;
    }
    if (key == KeyTab && (modifiers == ModNone || modifiers == ModShift)) {
        MoveFocus(*window, modifiers == ModShift);
        return;
    }
    if (key == kKeyF4 && modifiers == ModAlt) {
        ProgramEvents().Push(Event{CloseEvent, window->number, 0, 0});
        return;
    }
    if (Gadget* focused = GadgetAt(window->focus)) GadgetKey(*focused, key, modifiers);
}

}  // namespace headless

bool PollEvent(Event& event) {
    RunDueInput();
    if (ProgramEvents().Pop(event)) return true;
    Model& m = State();
    if (m.input.empty()) return false;
    std::function<void()> message = std::move(m.input.front());
    m.input.pop_front();
    message();
    if (!ProgramEvents().Pop(event)) event = Event{};
    return true;
}

// Without a user there is nothing to wait for: when nothing is pending this answers an
// event of no interest at once instead of blocking the test for ever.
Event WaitEvent() {
    Event event;
    if (!PollEvent(event)) event = Event{};
    return event;
}

bool EventsPending() {
    return !ProgramEvents().Empty() || !State().input.empty();
}

bool TakeStopKey() {
    return std::exchange(State().stopKey, false);
}

void AddShortcut(int window, int key, int modifiers, int command) {
    if (WindowAt(window) != nullptr) Shortcuts().Add(window, key, modifiers, command);
}

}  // namespace gui
