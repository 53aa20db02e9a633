// The test driver's own message-only window. The driver posts to it what must be decided
// when the program takes the input rather than when the test queues it, as for a user: the
// press that brings a gadget's window to the front and gives the gadget the focus, a button
// click, the key that goes to whatever gadget then has the focus, the text typed into a
// combo box, a pick from a combo box's list, and the title-bar buttons. Because these are
// posted messages, they reach the program through its own loop in the order they were
// queued, together with the mouse messages the driver posts to the controls themselves.
// Input that waits for a condition is looked at on a timer of the same window, whose
// messages the program takes through its own pump or loop like any other.
#include "driver/win32/driver_window.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "driver/win32/driver_state.h"

namespace gui::win32 {

namespace {

constexpr const char* kDriverClass = "QuilletTestDriver";
constexpr UINT_PTR kInputTimer = 1;

struct InputWhen {
    std::function<bool()> ready;
    std::function<void()> input;
};
std::vector<InputWhen> waitingInput;

// A window the user can reach: shown and not minimised.
bool Reachable(HWND window) {
    return window && ::IsWindowVisible(window) && !IsIconic(window);
}

void BringToFront(HWND window) {
    if (GetActiveWindow() == window) return;
    SetForegroundWindow(window);
    SetActiveWindow(window);
}

// The mouse pressed on a gadget: its window comes to the front and, when the gadget is a
// focus stop, it takes the focus.
void Press(int gadget) {
    GadgetRecord* record = FindGadget(gadget);
    HWND window = record ? WindowHwnd(record->window) : nullptr;
    if (!Reachable(window)) return;
    BringToFront(window);
    if ((GetWindowLongPtrA(record->hwnd, GWL_STYLE) & WS_TABSTOP) && IsWindowEnabled(record->hwnd))
        ::SetFocus(record->hwnd);
}

// A click on a push button that the user can reach: pressed, then clicked.
void Click(int gadget) {
    Press(gadget);
    GadgetRecord* record = FindGadget(gadget);
    if (record && record->kind == GadgetKind::Button && Reachable(WindowHwnd(record->window)))
        SendMessageA(record->hwnd, BM_CLICK, 0, 0);
}

// Replaces the text of an editable combo box's edit field as a paste over all of it does.
void Type(int gadget) {
    std::deque<std::string>& texts = Driver().typedTexts;
    if (texts.empty()) return;
    const std::string text = std::move(texts.front());
    texts.pop_front();
    GadgetRecord* record = FindGadget(gadget);
    if (!record || record->kind != GadgetKind::Combo ||
        record->comboStyle != ComboStyle::Editable || !Reachable(WindowHwnd(record->window)))
        return;
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (!GetComboBoxInfo(record->hwnd, &info) || !info.hwndItem) return;
    SendMessageA(info.hwndItem, EM_SETSEL, 0, -1);
    SendMessageA(info.hwndItem, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

// A pick from the list of a combo box: the selection changes and the box tells its parent.
void Choose(int gadget, int index) {
    GadgetRecord* record = FindGadget(gadget);
    if (!record || record->kind != GadgetKind::Combo || !Reachable(WindowHwnd(record->window)))
        return;
    if (SendMessageA(record->hwnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0) == CB_ERR) return;
    SendMessageA(GetParent(record->hwnd), WM_COMMAND,
                 MAKEWPARAM(GetDlgCtrlID(record->hwnd), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(record->hwnd));
}

// A key pressed and released, for the focused gadget of the active window (or the window
// itself when none of its gadgets has the focus), through the program's own routing. The
// keyboard state holds the key's modifiers while its messages are routed, as it would while a
// user holds them: the shortcut tables and the control read them from there.
void Key(int key, int modifiers) {
    HWND active = WindowHwnd(ActiveWindow());
    if (!active) return;
    HWND focus = GetFocus();
    HWND target = focus && (focus == active || IsChild(active, focus)) ? focus : active;
    const bool alt = (modifiers & ModAlt) != 0;
    const UINT scan = MapVirtualKeyA(static_cast<UINT>(key), MAPVK_VK_TO_VSC);
    const LPARAM base = 1 | static_cast<LPARAM>(scan & 0xFF) << 16 | (alt ? LPARAM(1) << 29 : 0);
    BYTE saved[256];
    GetKeyboardState(saved);
    BYTE held[256];
    std::copy(std::begin(saved), std::end(saved), std::begin(held));
    held[VK_SHIFT] = (modifiers & ModShift) ? 0x80 : 0;
    held[VK_CONTROL] = (modifiers & ModControl) ? 0x80 : 0;
    held[VK_MENU] = alt ? 0x80 : 0;
    SetKeyboardState(held);
    MSG message{};
    message.hwnd = target;
    message.message = alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
    message.wParam = static_cast<WPARAM>(key);
    message.lParam = base;
    RouteMessage(message);
    message.hwnd = IsWindow(target) ? target : active;
    message.message = alt ? WM_SYSKEYUP : WM_KEYUP;
    message.lParam = base | LPARAM(1) << 30 | static_cast<LPARAM>(1u << 31);
    if (IsWindow(message.hwnd)) RouteMessage(message);
    SetKeyboardState(saved);
}

// The title-bar buttons and the task bar: only a window on the screen reacts.
void WindowAction(int window, DriverAction action) {
    HWND hwnd = WindowHwnd(window);
    if (!hwnd || !::IsWindowVisible(hwnd)) return;
    switch (action) {
        case DriverAction::Close:
            BringToFront(hwnd);
            SendMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        case DriverAction::Minimise:
            if (!IsIconic(hwnd)) SendMessageA(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
            break;
        case DriverAction::Activate:
            if (IsIconic(hwnd)) ShowWindow(hwnd, SW_RESTORE);
            BringToFront(hwnd);
            break;
        default:
            break;
    }
}

// Runs the waiting input whose condition now holds; the timer stops when none waits.
void RunReadyInput(HWND hwnd) {
    std::vector<InputWhen> waiting = std::move(waitingInput);
    waitingInput.clear();
    for (InputWhen& entry : waiting) {
        if (entry.ready())
            entry.input();
        else
            waitingInput.push_back(std::move(entry));
    }
    if (waitingInput.empty()) KillTimer(hwnd, kInputTimer);
}

LRESULT CALLBACK DriverProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == kInputTimer) {
        RunReadyInput(hwnd);
        return 0;
    }
    if (message != kDriverMessage) return DefWindowProcA(hwnd, message, wParam, lParam);
    const auto action = static_cast<DriverAction>(LOWORD(wParam));
    const int number = static_cast<int>(lParam);
    const int extra = static_cast<short>(HIWORD(wParam));
    switch (action) {
        case DriverAction::Press:
            Press(number);
            break;
        case DriverAction::Click:
            Click(number);
            break;
        case DriverAction::Type:
            Type(number);
            break;
        case DriverAction::Choose:
            Choose(number, extra);
            break;
        case DriverAction::Key:
            Key(number, extra);
            break;
        default:
            WindowAction(number, action);
            break;
    }
    return 0;
}

HWND DriverWindow() {
    HWND& window = Driver().window;
    if (window) return window;
    InstallDriverSeam();
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    if (!GetClassInfoExA(State().instance, kDriverClass, &windowClass)) {
        windowClass.lpfnWndProc = DriverProc;
        windowClass.hInstance = State().instance;
        windowClass.lpszClassName = kDriverClass;
        if (!RegisterClassExA(&windowClass)) return nullptr;
    }
    window = CreateWindowExA(0, kDriverClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                             State().instance, nullptr);
    return window;
}

}  // namespace

void PostDriverAction(DriverAction action, int number, int extra) {
    if (HWND window = DriverWindow())
        PostMessageA(window, kDriverMessage,
                     MAKEWPARAM(static_cast<WORD>(action), static_cast<WORD>(extra)),
                     static_cast<LPARAM>(number));
}

void QueueDriverInputWhen(std::function<bool()> ready, std::function<void()> input) {
    HWND window = DriverWindow();
    if (!window) return;
    waitingInput.push_back(InputWhen{std::move(ready), std::move(input)});
    SetTimer(window, kInputTimer, USER_TIMER_MINIMUM, nullptr);
}

void DestroyDriverWindow() {
    HWND& window = Driver().window;
    if (window) DestroyWindow(window);  // its timer goes with it
    window = nullptr;
    Driver().typedTexts.clear();
    waitingInput.clear();
}

}  // namespace gui::win32
