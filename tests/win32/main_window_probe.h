// Reading the program's windows through the system itself, beside the gadget library:
// handles of the gadgets, their styles and rectangles, fonts, the tooltip windows, the tray
// and the theme.
#pragma once

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>
#include <shellapi.h>
#include <uxtheme.h>

// The system's macro of this name would rename the program's window number.
#undef FindWindow

#include <algorithm>
#include <string>

#include "base/ids.h"
#include "gui/gui.h"

inline HWND MainHwnd() {
    return reinterpret_cast<HWND>(gui::driver::NativeWindowHandle(MainWindow));
}

// A gadget's control: a child of the window, or of the splitter that holds it.
inline HWND GadgetHwnd(int gadget) {
    if (HWND direct = GetDlgItem(MainHwnd(), gadget)) return direct;
    HWND splitter = GetDlgItem(MainHwnd(), SchemaSplitter);
    return splitter ? GetDlgItem(splitter, gadget) : nullptr;
}

inline LONG_PTR Style(HWND hwnd) {
    return GetWindowLongPtrA(hwnd, GWL_STYLE);
}
inline LONG_PTR ExStyle(HWND hwnd) {
    return GetWindowLongPtrA(hwnd, GWL_EXSTYLE);
}

inline std::string ClassOf(HWND hwnd) {
    char name[64] = {};
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

// The control's rectangle in client pixels of its window (MainWindow unless named).
inline gui::Rect ClientRectOf(HWND hwnd, HWND window = MainHwnd()) {
    RECT box{};
    GetWindowRect(hwnd, &box);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&box), 2);
    return {box.left, box.top, box.right - box.left, box.bottom - box.top};
}

// The colour on the screen inside a cell of a list view, right of its text.
inline COLORREF ListCellPixel(HWND list, int row, int column) {
    UpdateWindow(list);
    RECT cell{};
    cell.top = column;
    cell.left = column == 0 ? LVIR_LABEL : LVIR_BOUNDS;  // the bounds of 0 are the row's
    SendMessageA(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&cell));
    HDC dc = GetDC(list);
    const COLORREF pixel = GetPixel(dc, cell.right - 3, (cell.top + cell.bottom) / 2);
    ReleaseDC(list, dc);
    return pixel;
}

// Every window of the program: the client size asked for, a caption with system menu and
// minimise box, and nothing to change its size with.
inline void ExpectFixedSizeWindow(HWND window, int clientWidth, int clientHeight) {
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right - client.left, clientWidth);
    EXPECT_EQ(client.bottom - client.top, clientHeight);
    const LONG_PTR style = Style(window);
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
}

// Every window of the program opens centred on the screen.
inline void ExpectCentredOnScreen(HWND window) {
    RECT outer{};
    GetWindowRect(window, &outer);
    EXPECT_NEAR(outer.left, (GetSystemMetrics(SM_CXSCREEN) - (outer.right - outer.left)) / 2, 1);
    EXPECT_NEAR(outer.top, (GetSystemMetrics(SM_CYSCREEN) - (outer.bottom - outer.top)) / 2, 1);
}

inline LOGFONTA FontOf(HWND hwnd) {
    LOGFONTA font{};
    HGDIOBJ handle = reinterpret_cast<HGDIOBJ>(SendMessageA(hwnd, WM_GETFONT, 0, 0));
    if (handle) GetObjectA(handle, sizeof font, &font);
    return font;
}

// A combo box opened: how high box and list are together (whichever way the list opens),
// and the list's style (the system moves the combo's scroll bar and border to it).
struct DroppedCombo {
    int height = 0;
    LONG_PTR listStyle = 0;
};
inline DroppedCombo DropDown(HWND combo) {
    SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    GetComboBoxInfo(combo, &info);
    RECT box{}, list{};
    GetWindowRect(combo, &box);
    GetWindowRect(info.hwndList, &list);
    DroppedCombo dropped{std::max(box.bottom, list.bottom) - std::min(box.top, list.top),
                         GetWindowLongPtrA(info.hwndList, GWL_STYLE)};
    SendMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
    return dropped;
}
