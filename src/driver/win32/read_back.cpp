// The Win32 driver's read-back (driver/driver.h): what a user sees, asked of the real
// controls and of the backend's own records beside them (gui/win32/backend_state.h), as the
// backend itself asks them.
#include <windows.h>
#include <commctrl.h>

#include "driver/driver.h"
#include "gui/win32/backend_state.h"
#include "gui/win32/check_list.h"
#include "gui/win32/grid/grid.h"

namespace gui::driver {

using namespace gui::win32;

namespace {

// The list view of a grid or check-box list, or null. A grid's control is first brought up
// to date as the program's loop brings it before each look at the queue, so that it holds the
// columns and the row count the program last set.
HWND ListView(int gadget) {
    if (Grid* grid = FindGrid(gadget)) {
        FlushGridChanges();
        return grid->Hwnd();
    }
    GadgetRecord* list = FindCheckList(gadget);
    return list ? list->hwnd : nullptr;
}

}  // namespace

// A window number counts as existing while the backend can give a handle for it; the other window
// queries here rest on the same lookup and answer empty when it yields null.
bool WindowExists(int window) {
    return WindowHwnd(window) != nullptr;
}

WindowHandle NativeWindowHandle(int window) {
    return reinterpret_cast<WindowHandle>(WindowHwnd(window));
}

std::string WindowTitle(int window) {
    HWND hwnd = WindowHwnd(window);
    if (!hwnd) return {};
    // The buffer has one byte more than the reported length, because GetWindowTextA writes a
    // terminating null within the size it is given.
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(hwnd)) + 1, '\0');
    // The reported length may exceed what is really copied, so the string is cut to the count
    // GetWindowTextA returns, which leaves out the null.
    text.resize(
        static_cast<std::size_t>(GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

bool IsWindowVisible(int window) {
    HWND hwnd = WindowHwnd(window);
    // The global qualifier picks the Win32 function over this one of the same name. It tests the
    // visible style of the window and its parents, so a window covered by others still counts as
    // visible.
    return hwnd && ::IsWindowVisible(hwnd);
}

// Position is in screen coordinates and size is that of the client area. GetClientRect puts left
// and top at 0, so right and bottom already are the width and height; only the origin needs
// converting.
Rect WindowClientRect(int window) {
    HWND hwnd = WindowHwnd(window);
    if (!hwnd) return {};
    RECT client{};
    GetClientRect(hwnd, &client);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    return Rect{origin.x, origin.y, client.right, client.bottom};
}

Rect WindowOuterRect(int window) {
    HWND hwnd = WindowHwnd(window);
    if (!hwnd) return {};
    RECT outer{};
    GetWindowRect(hwnd, &outer);
    return Rect{outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top};
}

int ActiveWindow() {
    // The qualifier is needed: a plain ActiveWindow() here would find this function first and call
    // itself without end.
    return win32::ActiveWindow();
}

// The gadget's outer box relative to the client area of its window. With the client origin at
// screen (100, 200), a control from (130, 250) to (210, 275) gives x 30, y 50, width 80, height
// 25.
Rect GadgetRect(int gadget) {
    GadgetRecord* record = FindGadget(gadget);
    if (!record) return {};
    RECT box{};
    GetWindowRect(record->hwnd, &box);
    // A null source window means screen coordinates; the RECT is passed as its two corner points,
    // hence the count of 2.
    MapWindowPoints(nullptr, WindowHwnd(record->window), reinterpret_cast<POINT*>(&box), 2);
    return Rect{box.left, box.top, box.right - box.left, box.bottom - box.top};
}

int FocusedGadget() {
    // GetFocus reports only focus held by windows of the calling thread's message queue, so this
    // has to run on the thread that owns the windows.
    return GadgetNumberOf(GetFocus());
}

int SplitterPosition(int gadget) {
    GadgetRecord* record = FindGadget(gadget);
    return record && record->splitter ? record->splitter->position : 0;
}

int GridColumnCount(int gadget) {
    if (Grid* grid = FindGrid(gadget)) return grid->ColumnCount();
    if (GadgetRecord* list = FindCheckList(gadget)) return CheckListColumnCount(*list);
    return 0;
}

int GridColumnWidth(int gadget, int column) {
    // The range check comes before the control is asked, so a column out of range gives 0, as does
    // a gadget with no list view.
    if (column < 0 || column >= GridColumnCount(gadget)) return 0;
    HWND view = ListView(gadget);
    return view ? static_cast<int>(
                      SendMessageA(view, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0))
                : 0;
}

std::int64_t GridCellColour(int gadget, int row, int column) {
    Grid* grid = FindGrid(gadget);
    return grid ? grid->CellColour(row, column) : -1;
}

int GridTopRow(int gadget) {
    // The index counts from 0, so 0 means either the first row or a gadget without a list view.
    HWND view = ListView(gadget);
    return view ? static_cast<int>(SendMessageA(view, LVM_GETTOPINDEX, 0, 0)) : 0;
}

bool GridRowSelected(int gadget, int row) {
    // A grid's selection is read from its own marks, not from the list view, so nothing has to be
    // flushed first; a check-box list is asked for its item state.
    if (Grid* grid = FindGrid(gadget)) return grid->Marks().Marked(row);
    GadgetRecord* list = FindCheckList(gadget);
    return list && CheckListRowState(*list, row, LVIS_SELECTED) != 0;
}

bool GridRowFocused(int gadget, int row) {
    // Equality with the focus is not enough: the row must also be valid, so a focus value that
    // names no row never reports a focused row.
    if (Grid* grid = FindGrid(gadget))
        return grid->Marks().Valid(row) && grid->Marks().Focus() == row;
    GadgetRecord* list = FindCheckList(gadget);
    return list && CheckListRowState(*list, row, LVIS_FOCUSED) != 0;
}

int GridAnchorRow(int gadget) {
    if (Grid* grid = FindGrid(gadget)) return grid->Marks().Anchor();
    GadgetRecord* list = FindCheckList(gadget);
    // The list view itself answers -1 when it has no selection mark, the same value given for a
    // gadget that is no list.
    return list ? static_cast<int>(SendMessageA(list->hwnd, LVM_GETSELECTIONMARK, 0, 0)) : -1;
}

std::string StatusText(int window, int field) {
    StatusBarRecord* bar = FindStatusBar(window, field);
    if (!bar || bar->showsImage[static_cast<std::size_t>(field)]) return {};
    const LRESULT length =
        SendMessageA(bar->hwnd, SB_GETTEXTLENGTHA, static_cast<WPARAM>(field), 0);
    // Only the low word of the reply is the text length; the high word carries the field's drawing
    // style and must be masked off. SB_GETTEXTA takes no buffer size, so the extra byte for its
    // null is essential.
    std::string text(static_cast<std::size_t>(LOWORD(length)) + 1, '\0');
    SendMessageA(bar->hwnd, SB_GETTEXTA, static_cast<WPARAM>(field),
                 reinterpret_cast<LPARAM>(text.data()));
    text.resize(LOWORD(length));
    return text;
}

bool StatusShowsImage(int window, int field) {
    StatusBarRecord* bar = FindStatusBar(window, field);
    return bar && bar->showsImage[static_cast<std::size_t>(field)];
}

std::string BalloonTipText(int gadget) {
    GadgetRecord* record = FindGadget(gadget);
    // The text comes from the gadget's record, and only while a tooltip exists.
    return record && record->tooltip ? record->tooltipText : std::string();
}

bool TrayIconExists(int icon) {
    return State().trayIcons.count(icon) != 0;
}

std::string TrayTooltip(int icon) {
    auto found = State().trayIcons.find(icon);
    // An unknown icon and one with an empty tooltip both give an empty string; TrayIconExists
    // tells them apart. Using find keeps the query from adding an entry.
    return found == State().trayIcons.end() ? std::string() : found->second.tooltip;
}

}  // namespace gui::driver
