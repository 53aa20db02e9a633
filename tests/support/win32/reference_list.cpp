// The reference list view of the Win32 tests: a plain report list view (not virtual, the
// control's own selection) beside the result grid in the main window, with the grid's size,
// font, columns and rows, given each step as the test driver gives it to the grid: the same
// mouse messages at the same points, the same key messages with the same keyboard state, and
// for Ctrl+T and Ctrl+U what those commands are meant to do, every row's selected and focused
// states set or cleared in turn from the first.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <iterator>

// The program names its find window FindWindow, as <windows.h> names a macro.
#undef FindWindow

#include "../reference_list.h"
#include "base/ids.h"
#include "driver/driver.h"
#include "gui/gui.h"
#include "gui/win32/backend_state.h"

namespace {

void Pump(HWND list) {
    MSG message;
    while (PeekMessageA(&message, list, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// Where the driver points at a row: a little into its first cell, scrolled into view; past the
// last row, the empty space below it.
POINT RowPoint(HWND list, int row) {
    const int rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    const bool onRow = row >= 0 && row < rows;
    const int shown = onRow ? row : rows - 1;
    RECT item{0, 0, 0, 20};
    if (shown >= 0) {
        SendMessageA(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(shown), FALSE);
        item.left = LVIR_LABEL;
        SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(shown),
                     reinterpret_cast<LPARAM>(&item));
    }
    if (onRow) return POINT{item.left + 4, (item.top + item.bottom) / 2};
    return POINT{item.left + 4, item.bottom + (item.bottom - item.top) / 2};
}

LPARAM At(POINT point) {
    return MAKELPARAM(point.x, point.y);
}

WPARAM MouseKeys(int modifiers) {
    return ((modifiers & gui::ModShift) ? MK_SHIFT : 0) |
           ((modifiers & gui::ModControl) ? MK_CONTROL : 0);
}

// A key pressed and released with the modifiers held, translated as the program's loop does.
void PressKey(HWND list, int key, int modifiers) {
    ::SetFocus(list);
    BYTE saved[256];
    GetKeyboardState(saved);
    BYTE held[256];
    std::copy(std::begin(saved), std::end(saved), std::begin(held));
    held[VK_SHIFT] = (modifiers & gui::ModShift) ? 0x80 : 0;
    held[VK_CONTROL] = (modifiers & gui::ModControl) ? 0x80 : 0;
    held[VK_MENU] = 0;
    SetKeyboardState(held);
    const UINT scan = MapVirtualKeyA(static_cast<UINT>(key), MAPVK_VK_TO_VSC);
    const LPARAM base = 1 | static_cast<LPARAM>(scan & 0xFF) << 16;
    MSG message{};
    message.hwnd = list;
    message.message = WM_KEYDOWN;
    message.wParam = static_cast<WPARAM>(key);
    message.lParam = base;
    TranslateMessage(&message);
    DispatchMessageA(&message);
    message.message = WM_KEYUP;
    message.lParam = base | LPARAM(1) << 30 | static_cast<LPARAM>(1u << 31);
    TranslateMessage(&message);
    DispatchMessageA(&message);
    SetKeyboardState(saved);
    Pump(list);
}

void SetEveryRow(HWND list, bool on) {
    const int rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < rows; ++row) {
        LVITEMA item{};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = on ? item.stateMask : 0;
        SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&item));
    }
}

void Give(HWND list, const GridStep& step) {
    const POINT at = RowPoint(list, step.row);
    const WPARAM keys = MouseKeys(step.modifiers);
    switch (step.kind) {
        case GridStep::Click:
            PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON | keys, At(at));
            PostMessageA(list, WM_LBUTTONUP, keys, At(at));
            break;
        case GridStep::RightClick:
            PostMessageA(list, WM_RBUTTONDOWN, MK_RBUTTON | keys, At(at));
            PostMessageA(list, WM_RBUTTONUP, keys, At(at));
            break;
        case GridStep::DoubleClick:
            PostMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, At(at));
            PostMessageA(list, WM_LBUTTONUP, 0, At(at));
            break;
        case GridStep::Drag: {
            const POINT to = RowPoint(list, step.toRow);
            PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, At(at));
            constexpr int kSteps = 4;
            for (int i = 1; i <= kSteps; ++i) {
                const POINT on{at.x + (to.x - at.x) * i / kSteps + 2 * GetSystemMetrics(SM_CXDRAG),
                               at.y + (to.y - at.y) * i / kSteps};
                PostMessageA(list, WM_MOUSEMOVE, MK_LBUTTON, At(on));
            }
            PostMessageA(list, WM_MOUSEMOVE, MK_LBUTTON, At(to));
            PostMessageA(list, WM_LBUTTONUP, 0, At(to));
            break;
        }
        case GridStep::Key:
            PressKey(list, step.row, step.modifiers);
            return;
        case GridStep::MarkAll:
            ::SetFocus(list);
            SetEveryRow(list, true);
            return;
        case GridStep::UnmarkAll:
            SetEveryRow(list, false);
            return;
    }
    Pump(list);
}

// A list view like the grid, in the main window, outside its client area.
HWND MakeReference(HWND grid, const std::vector<std::vector<std::string>>& rows) {
    HWND parent = GetParent(grid);
    RECT box{};
    GetWindowRect(grid, &box);
    RECT client{};
    GetClientRect(parent, &client);
    HWND list = CreateWindowExA(
        WS_EX_CLIENTEDGE, WC_LISTVIEWA, "",
        WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS,
        client.right + 10, 0, box.right - box.left, box.bottom - box.top, parent, nullptr,
        GetModuleHandleA(nullptr), nullptr);
    SendMessageA(list, WM_SETFONT, SendMessageA(grid, WM_GETFONT, 0, 0), FALSE);
    const LPARAM extended = LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER;
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
    const int columns = gui::driver::GridColumnCount(ResultList);
    for (int column = 0; column < columns; ++column) {
        LVCOLUMNA info{};
        info.mask = LVCF_WIDTH | LVCF_SUBITEM;
        info.cx = gui::driver::GridColumnWidth(ResultList, column);
        info.iSubItem = column;
        SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(column),
                     reinterpret_cast<LPARAM>(&info));
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            LVITEMA item{};
            item.mask = LVIF_TEXT;
            item.iItem = static_cast<int>(row);
            item.iSubItem = static_cast<int>(column);
            item.pszText = const_cast<char*>(rows[row][column].c_str());
            SendMessageA(list, column == 0 ? LVM_INSERTITEMA : LVM_SETITEMTEXTA,
                         column == 0 ? 0 : row, reinterpret_cast<LPARAM>(&item));
        }
    }
    return list;
}

}  // namespace

std::optional<MarksOutcome> ReferenceListOutcome(const std::vector<std::vector<std::string>>& rows,
                                                 const std::vector<GridStep>& steps) {
    gui::win32::GadgetRecord* grid = gui::win32::FindGadget(ResultList);
    if (!grid) return std::nullopt;
    // A Ctrl+click that marks its row leaves every list view of the process as a fresh one:
    // some remember in one place for all of them whether the last Ctrl+click marked or
    // unmarked (for the next Ctrl+Shift+click), and the grid starts as after one that marked.
    HWND fresh = MakeReference(grid->hwnd, {{"x"}});
    Give(fresh, GridStep{GridStep::Click, 0, gui::ModControl, 0});
    DestroyWindow(fresh);

    HWND list = MakeReference(grid->hwnd, rows);
    for (const GridStep& step : steps) Give(list, step);
    MarksOutcome outcome;
    for (int row = static_cast<int>(
             SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
         row >= 0; row = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM,
                                                       static_cast<WPARAM>(row), LVNI_SELECTED)))
        outcome.marked.push_back(row);
    outcome.focus = static_cast<int>(
        SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    outcome.anchor = static_cast<int>(SendMessageA(list, LVM_GETSELECTIONMARK, 0, 0));
    DestroyWindow(list);
    ::SetFocus(grid->hwnd);
    return outcome;
}
