// Top-level windows: creation centred on the screen, showing, hiding, minimised state,
// titles, geometry, and closing with everything that belongs to the window.
#include <vector>

#include "gui/event_queue.h"
#include "gui/shortcut_table.h"
#include "gui/win32/backend_state.h"

namespace gui {

using namespace win32;

namespace {
// Runs the life of top-level windows, which callers name by number and State().windows maps to
// native handles. OpenWindow starts the toolkit if needed, closes a window already under that
// number and creates the new one hidden, so ShowAppWindow has to follow. The other operations that
// take a number do nothing when it has no window.
constexpr DWORD kWindowStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
}

WindowHandle OpenWindow(int window, int clientWidth, int clientHeight, const std::string& title) {
    if (!State().initialised && !InitToolkit()) return 0;
    CloseAppWindow(window);
    // The requested size is the client area, to which AdjustWindowRectEx adds caption and frame.
    // Limiting the result to the screen keeps the centred position from going negative. An outer
    // width of 1000 on a 1920-pixel screen starts at 460.
    RECT outer{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&outer, kWindowStyle, FALSE, 0);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    int width = outer.right - outer.left;
    int height = outer.bottom - outer.top;
    if (width > screenWidth) width = screenWidth;
    if (height > screenHeight) height = screenHeight;
    HWND hwnd = CreateWindowExA(0, kWindowClass, title.c_str(), kWindowStyle,
                                (screenWidth - width) / 2, (screenHeight - height) / 2, width,
                                height, nullptr, nullptr, State().instance, nullptr);
    if (!hwnd) return 0;
    State().windows[window] = hwnd;
    return reinterpret_cast<WindowHandle>(hwnd);
}

void ShowAppWindow(int window) {
    HWND hwnd = WindowHwnd(window);
    if (!hwnd) return;
    // SW_SHOWNORMAL would restore a minimised or maximised window, so its present state is passed
    // instead.
    int how = SW_SHOWNORMAL;
    if (IsIconic(hwnd))
        how = SW_SHOWMINIMIZED;
    else if (IsZoomed(hwnd))
        how = SW_SHOWMAXIMIZED;
    ShowWindow(hwnd, how);
    SetForegroundWindow(hwnd);
    SetActiveWindow(hwnd);
}

void CloseAppWindow(int window) {
    HWND hwnd = WindowHwnd(window);
    if (!hwnd) return;
    std::vector<int> owned;
    for (const auto& [number, record] : State().gadgets)
        if (record.window == window) owned.push_back(number);
    for (int gadget : owned) DestroyGadget(gadget);
    RemoveTrayIconsOf(window);
    State().statusBars.erase(window);
    // The number is dropped before DestroyWindow, so code run by the messages it sends no longer
    // finds the window in the map. Gadgets and tray icons go earlier, while the handle is still
    // valid.
    State().windows.erase(window);
    DestroyWindow(hwnd);
    Shortcuts().RemoveWindow(window);
    ProgramEvents().DiscardWindow(window);
}

void SetWindowTitle(int window, const std::string& title) {
    if (HWND hwnd = WindowHwnd(window)) SetWindowTextA(hwnd, title.c_str());
}

bool IsWindowMinimised(int window) {
    HWND hwnd = WindowHwnd(window);
    return hwnd && IsIconic(hwnd);
}

void HideWindow(int window) {
    if (HWND hwnd = WindowHwnd(window)) ShowWindow(hwnd, SW_HIDE);
}

void RestoreWindow(int window) {
    HWND hwnd = WindowHwnd(window);
    if (!hwnd) return;
    ShowWindow(hwnd, SW_RESTORE);
    SetForegroundWindow(hwnd);
}

// GetActiveWindow sees just the calling thread's windows; when its result has no number, the
// foreground window is tried.
int win32::ActiveWindow() {
    int window = WindowNumberOf(GetActiveWindow());
    return window ? window : WindowNumberOf(GetForegroundWindow());
}

}  // namespace gui
