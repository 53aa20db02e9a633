// The bridge from window messages to program events: one message at a time, keys first
// through the active window's shortcut table, then Tab and Shift+Tab focus movement,
// everything else translated and dispatched to its window.
#include <utility>
#include <vector>

#include "gui/event_queue.h"
#include "gui/shortcut_table.h"
#include "gui/win32/backend_state.h"

namespace gui::win32 {

namespace {

bool IsKeyDown(int virtualKey) {
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

// Modifiers of a key message: the keyboard state as of this message.
int ModifiersOf() {
    int modifiers = ModNone;
    if (IsKeyDown(VK_SHIFT)) modifiers |= ModShift;
    if (IsKeyDown(VK_CONTROL)) modifiers |= ModControl;
    if (IsKeyDown(VK_MENU)) modifiers |= ModAlt;
    return modifiers;
}

bool IsFocusStop(HWND hwnd) {
    return (GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_TABSTOP) && IsWindowEnabled(hwnd) &&
           ::IsWindowVisible(hwnd);
}

// Moves the focus to the next (or previous) focus stop of the window, in gadget-number
// order, wrapping around.
void MoveFocus(int window, bool backwards) {
    std::vector<HWND> stops;
    for (const auto& [number, record] : State().gadgets)
        if (record.window == window && IsFocusStop(record.hwnd)) stops.push_back(record.hwnd);
    if (stops.empty()) return;
    const int count = static_cast<int>(stops.size());
    int current = -1;
    GadgetRecord* focused = FindGadget(GadgetNumberOf(GetFocus()));
    for (int i = 0; focused && i < count; ++i)
        if (stops[static_cast<std::size_t>(i)] == focused->hwnd) current = i;
    int next = 0;
    if (current < 0)
        next = backwards ? count - 1 : 0;
    else
        next = (current + (backwards ? count - 1 : 1)) % count;
    ::SetFocus(stops[static_cast<std::size_t>(next)]);
}

}  // namespace

void RouteMessage(const MSG& message) {
    if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) {
        const int key = static_cast<int>(message.wParam);
        const int modifiers = ModifiersOf();
        const int window = ActiveWindow();
        if (window) {
            if (key == VK_ESCAPE && modifiers == ModNone) State().stopKey = true;
            if (int command = Shortcuts().Lookup(window, key, modifiers)) {
                ProgramEvents().Push(Event{CommandEvent, window, command, 0});
                return;
            }
            if (key == VK_TAB && (modifiers == ModNone || modifiers == ModShift)) {
                MoveFocus(window, modifiers == ModShift);
                return;
            }
        }
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
}

}  // namespace gui::win32

namespace gui {

using namespace win32;

bool PollEvent(Event& event) {
    if (ProgramEvents().Pop(event)) return true;
    FlushGridChanges(GridFlush::Busy);
    MSG message;
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) return false;
    RouteMessage(message);
    if (!ProgramEvents().Pop(event)) event = Event{};
    return true;
}

Event WaitEvent() {
    Event event;
    if (ProgramEvents().Pop(event)) return event;
    FlushGridChanges();
    MSG message;
    if (GetMessageA(&message, nullptr, 0, 0) > 0) RouteMessage(message);
    if (!ProgramEvents().Pop(event)) event = Event{};
    return event;
}

bool EventsPending() {
    if (!ProgramEvents().Empty()) return true;
    FlushGridChanges();  // a repaint it asks for is pending work too
    MSG message;
    return PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE) != 0;
}

bool TakeStopKey() {
    return std::exchange(State().stopKey, false);
}

void AddShortcut(int window, int key, int modifiers, int command) {
    Shortcuts().Add(window, key, modifiers, command);
}

}  // namespace gui
