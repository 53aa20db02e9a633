// Life of the Win32 gadget library: the records, the window classes, the common
// controls, and the release of everything at the end.
#include <windows.h>
#include <commctrl.h>

#include "gui/event_queue.h"
#include "gui/shortcut_table.h"
#include "gui/win32/backend_state.h"
#include "gui/win32/test_seam.h"

namespace gui::win32 {

namespace {
// Holds the one Backend record that the gadget calls share, with lookups from numbers to handles
// and back. InitToolkit registers the window classes and has to succeed before windows of these
// classes can be created. After that, WindowProc turns close requests and tray clicks into program
// events and leaves the rest to HandleControlMessage or the system. ReleaseAll empties the records
// again.
LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
}

// The record is built on the first call, so it can be used however early another part asks for it.
Backend& State() {
    static Backend backend;
    return backend;
}

HWND WindowHwnd(int window) {
    auto& windows = State().windows;
    auto found = windows.find(window);
    return found == windows.end() ? nullptr : found->second;
}

int WindowNumberOf(HWND hwnd) {
    if (!hwnd) return 0;
    for (const auto& [number, handle] : State().windows)
        if (handle == hwnd) return number;
    return 0;
}

// Remembers the last record found, since calls in a row often name the same gadget. Whoever
// removes or moves a record must clear `lastFound`, or the next call with that number returns a
// dangling pointer. A failed search leaves the memory as it was.
GadgetRecord* FindGadget(int gadget) {
    auto& state = State();
    if (state.lastFound && state.lastFoundNumber == gadget) return state.lastFound;
    auto found = state.gadgets.find(gadget);
    if (found == state.gadgets.end()) return nullptr;
    state.lastFoundNumber = gadget;
    state.lastFound = &found->second;
    return state.lastFound;
}

// Climbs from the window through its parents to the nearest gadget, so a child window inside a
// control gives the control's number, and a gadget held by a splitter gives its own. A program
// window ends the climb with 0. Callers that need the gadget's own window compare the handles
// afterwards.
int GadgetNumberOf(HWND hwnd) {
    for (; hwnd; hwnd = GetParent(hwnd)) {
        for (const auto& [number, record] : State().gadgets)
            if (record.hwnd == hwnd) return number;
        if (WindowNumberOf(hwnd)) return 0;
    }
    return 0;
}

HFONT FontHandle(int font) {
    auto& fonts = State().fonts;
    auto found = fonts.find(font);
    return found == fonts.end() ? nullptr : found->second;
}

namespace {

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (HandleControlMessage(hwnd, message, wParam, lParam, result)) return result;
    switch (message) {
        case WM_CLOSE:
            // Returning without DefWindowProcA keeps the window open, as the default would destroy
            // it; the program decides when it gets the event.
            ProgramEvents().Push(Event{CloseEvent, WindowNumberOf(hwnd), 0, 0});
            return 0;
        // The low four bits of wParam are used by the system, so they are masked off before the
        // comparison. An lParam of 0, a menu key with no letter, goes on to the default as well.
        case WM_SYSCOMMAND:
            // The windows have no menu bar: Alt with a letter would only start a menu loop
            // on the system menu. Alt+Space still opens it.
            if ((wParam & 0xFFF0) == SC_KEYMENU && lParam != 0 && lParam != ' ') return 0;
            break;
        case kTrayCallbackMessage: {
            // Stays -1 for mouse messages that aren't reported, such as moves, and then no event
            // is pushed. wParam is the number of the tray icon.
            int sub = -1;
            switch (LOWORD(lParam)) {
                case WM_LBUTTONDOWN:
                    sub = LeftClick;
                    break;
                case WM_RBUTTONDOWN:
                    sub = RightClick;
                    break;
                case WM_LBUTTONDBLCLK:
                    sub = LeftDoubleClick;
                    break;
                case WM_RBUTTONDBLCLK:
                    sub = RightDoubleClick;
                    break;
            }
            if (sub >= 0)
                ProgramEvents().Push(
                    Event{TrayEvent, WindowNumberOf(hwnd), static_cast<int>(wParam), sub});
            PostMessageA(hwnd, WM_NULL, 0, 0);
            return 0;
        }
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

bool RegisterClasses(HINSTANCE instance) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // Without CS_DBLCLKS windows of this class get no double-click messages.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    // A class takes a system colour in place of a brush as its index plus one, so that index 0
    // differs from no brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    windowClass.lpszClassName = kWindowClass;
    if (!RegisterClassExA(&windowClass)) return false;

    // This class has no CS_DBLCLKS, so a quick second press arrives as a plain WM_LBUTTONDOWN and
    // can take hold of the bar too.
    WNDCLASSEXA splitterClass{};
    splitterClass.cbSize = sizeof splitterClass;
    splitterClass.lpfnWndProc = SplitterProc;
    splitterClass.hInstance = instance;
    splitterClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    splitterClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    splitterClass.lpszClassName = kSplitterClass;
    return RegisterClassExA(&splitterClass) != 0;
}

}  // namespace
}  // namespace gui::win32

namespace gui {

using namespace win32;

bool InitToolkit() {
    Backend& state = State();
    // Stands before the `initialised` test, so the driver hears of each run, though the set-up
    // below succeeds only once.
    if (Seam().programStarts) Seam().programStarts();
    if (state.initialised) return true;
    state.instance = GetModuleHandleA(nullptr);
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_WIN95_CLASSES | ICC_BAR_CLASSES | ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES |
                     ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&controls);
    if (!RegisterClasses(state.instance)) return false;
    // Set only after both classes are registered, so a failed call can be tried again.
    state.initialised = true;
    return true;
}

// The loops take the first entry each time instead of iterating, because closing a window or
// removing an icon has to erase its entry; they end only if it does. `initialised` isn't reset
// here, since the classes stay registered.
void ReleaseAll() {
    Backend& state = State();
    while (!state.windows.empty()) CloseAppWindow(state.windows.begin()->first);
    while (!state.trayIcons.empty()) RemoveTrayIcon(state.trayIcons.begin()->first);
    // Fonts and icons go after the windows, whose controls may still use the handles until they
    // are destroyed.
    for (auto& [number, font] : state.fonts) DeleteObject(font);
    state.fonts.clear();
    state.fontMeasures.clear();
    for (auto& [number, icon] : state.images) DestroyIcon(icon);
    state.images.clear();
    if (Seam().releaseAll) Seam().releaseAll();
    Shortcuts().Clear();
    // Cleared at the end, so that events pushed while the windows were closing don't reach the
    // next run.
    ProgramEvents().Clear();
}

}  // namespace gui
