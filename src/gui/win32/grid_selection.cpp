// Selection and focus of the grid's and the check-box list's rows. Changes wait beside the
// list until the loop next takes a message (or the control is asked about them): a list
// view handles each selection or focus change of an item on its own, repainting and
// notifying as it goes, so marking every row of a large result one by one would take
// minutes, while a change of all rows together is one message.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "gui/win32/grid_common.h"

namespace gui::win32 {

namespace {

int ControlFocusRow(const GadgetRecord& record) {
    return static_cast<int>(
        SendMessageA(record.hwnd, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
}

// Whether all `rows` rows are selected, asked of the control at most once per turn of the
// message queue: between two turns only the program changes the selection, and its changes
// forget the answer. Under Wine every message to a control costs microseconds, so a walk
// over a million marked rows must not ask once per row.
bool AllRowsSelected(GadgetRecord& record, int rows) {
    AllSelectedAnswer& known = record.allSelected;
    const unsigned long turn = State().queueTurn;
    if (known.turn != turn || known.rows != rows)
        known = {turn, rows, SendMessageA(record.hwnd, LVM_GETSELECTEDCOUNT, 0, 0) == rows};
    return known.all;
}

// Unmarks every row of a grid. Wine's list view visits every item on a change of all (under
// qemu some 7 s per million rows, beyond the reach of the stop key), but drops the marks of
// the items a smaller count leaves out at once; so the count goes to 0 and back, with the
// scroll position kept (LVSICF_NOSCROLL). The change of all follows for a list view that
// keeps marks beyond its count; one with nothing marked left passes it at once.
void DropAllMarks(GadgetRecord& record, int rows) {
    const LPARAM keepView = LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL;
    SendMessageA(record.hwnd, LVM_SETITEMCOUNT, 0, keepView);
    SendMessageA(record.hwnd, LVM_SETITEMCOUNT, static_cast<WPARAM>(rows), keepView);
    SetItemState(record, -1, 0, LVIS_SELECTED);
}

}  // namespace

GadgetRecord* ListWithRow(int gadget, int row) {
    GadgetRecord* record = FindList(gadget);
    if (!record || row < 0 || row >= ListRowCount(*record)) return nullptr;
    SyncItemCount(*record);
    return record;
}

void SetItemState(const GadgetRecord& record, int row, UINT state, UINT mask) {
    LVITEMA item{};
    item.state = state;
    item.stateMask = mask;
    SendMessageA(record.hwnd, LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&item));
}

void FlushRowStates(GadgetRecord& record) {
    PendingRowStates pending = std::move(record.pendingRows);
    record.pendingRows = {};
    if (pending.touched == 0 && !pending.focusTouched) return;
    record.allSelected = {};
    SyncItemCount(record);
    const int rows = ListRowCount(record);
    // Some list views (Wine's) still visit every item of a change of all; they repaint
    // nothing until the end.
    SendMessageA(record.hwnd, WM_SETREDRAW, FALSE, 0);
    if (pending.touched > 0 && !pending.mixed && pending.touched == rows) {
        if (pending.first || !record.grid)
            SetItemState(record, -1, pending.first ? LVIS_SELECTED : 0, LVIS_SELECTED);
        else
            DropAllMarks(record, rows);
    } else {
        const int size = std::min(rows, static_cast<int>(pending.selected.size()));
        for (int row = 0; row < size; ++row) {
            const signed char selected = pending.selected[static_cast<std::size_t>(row)];
            if (selected >= 0)
                SetItemState(record, row, selected ? LVIS_SELECTED : 0, LVIS_SELECTED);
        }
    }
    const int current = ControlFocusRow(record);
    if (pending.focusTouched && pending.focusRow != current) {
        if (pending.focusRow >= 0 && pending.focusRow < rows)
            SetItemState(record, pending.focusRow, LVIS_FOCUSED, LVIS_FOCUSED);
        else if (current >= 0)
            SetItemState(record, current, 0, LVIS_FOCUSED);
    }
    SendMessageA(record.hwnd, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(record.hwnd, nullptr, FALSE);
}

}  // namespace gui::win32

namespace gui {

using namespace win32;

void GridSetRowSelected(int gadget, int row, bool selected) {
    GadgetRecord* record = FindList(gadget);
    if (!record || row < 0 || row >= ListRowCount(*record)) return;
    PendingRowStates& pending = record->pendingRows;
    if (static_cast<std::size_t>(row) >= pending.selected.size()) {
        if (pending.touched > 0) FlushRowStates(*record);
        pending.selected.assign(static_cast<std::size_t>(ListRowCount(*record)), -1);
    }
    signed char& slot = pending.selected[static_cast<std::size_t>(row)];
    if (slot < 0 && ++pending.touched == 1)
        pending.first = selected;
    else if (selected != pending.first)
        pending.mixed = true;
    slot = selected;
}

// The virtual list view keeps its selection as ranges and finds the next selected item
// without visiting the rows between; changes still waiting beside the list reach it first.
// With every row selected (Ctrl+T) no row needs a message.
int GridNextSelectedRow(int gadget, int afterRow) {
    GadgetRecord* record = FindList(gadget);
    if (!record) return -1;
    FlushRowStates(*record);
    SyncItemCount(*record);
    const int rows = ListRowCount(*record);
    const int from = std::max(afterRow, -1);
    if (from + 1 >= rows) return -1;
    if (AllRowsSelected(*record, rows)) return from + 1;
    const int next = static_cast<int>(
        SendMessageA(record->hwnd, LVM_GETNEXTITEM, static_cast<WPARAM>(from), LVNI_SELECTED));
    return next > from && next < rows ? next : -1;
}

// One row holds the focus: giving it to a row takes it from the row that had it.
void GridSetRowFocused(int gadget, int row, bool focused) {
    GadgetRecord* record = ListWithRow(gadget, row);
    if (!record) return;
    PendingRowStates& pending = record->pendingRows;
    if (!pending.focusTouched) {
        pending.focusRow = ControlFocusRow(*record);
        pending.focusTouched = true;
    }
    if (focused)
        pending.focusRow = row;
    else if (pending.focusRow == row)
        pending.focusRow = -1;
}

}  // namespace gui
