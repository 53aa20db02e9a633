// Selection and focus of the grid's and the check-box list's rows. Changes wait beside the
// list until the loop next takes a message (or the control is asked about them): a list
// view handles each selection or focus change of an item on its own, repainting and
// notifying as it goes, so marking every row of a large result one by one would take
// minutes, while a change of all rows together is one message.
//
// A grid's marks are its control's selection, or, once every row was marked, the rows the
// control does not select (GadgetRecord::marksInverted): Wine's list view visits every item
// of a change of all, seconds per million rows under qemu in one message, while clearing its
// selection costs nothing. The grid paints inverted marks itself (grid_view.cpp), and user
// input that changes the selection is looked at before the control sees it.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "gui/win32/grid_common.h"

namespace gui::win32 {

namespace {

int ControlFocusRow(const GadgetRecord& record) {
    return static_cast<int>(
        SendMessageA(record.hwnd, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
}

int NextControlSelection(const GadgetRecord& record, int afterRow) {
    return static_cast<int>(
        SendMessageA(record.hwnd, LVM_GETNEXTITEM, static_cast<WPARAM>(afterRow), LVNI_SELECTED));
}

// Whether all `rows` rows are marked, asked of the control at most once per turn of the
// message queue: between two turns only the program changes the selection, and its changes
// forget the answer. Under Wine every message to a control costs microseconds, so a walk
// over a million marked rows must not ask once per row.
bool AllRowsMarked(GadgetRecord& record, int rows) {
    AllSelectedAnswer& known = record.allSelected;
    const unsigned long turn = State().queueTurn;
    if (known.turn != turn || known.rows != rows) {
        const LRESULT selected = SendMessageA(record.hwnd, LVM_GETSELECTEDCOUNT, 0, 0);
        known = {turn, rows, selected == (record.marksInverted ? 0 : rows)};
    }
    return known.all;
}

// The rows the control selects, in order: with the marks inverted, the unmarked ones.
const std::vector<int>& UnmarkedRows(GadgetRecord& record) {
    if (!record.unmarkedRows) {
        std::vector<int> rows;
        for (int row = NextControlSelection(record, -1); row >= 0;
             row = NextControlSelection(record, row))
            rows.push_back(row);
        record.unmarkedRows = std::move(rows);
    }
    return *record.unmarkedRows;
}

// Clears the selection of a grid's control. Wine's list view visits every item on a change
// of all (under qemu some 7 s per million rows, beyond the reach of the stop key), but drops
// the selection of the items a smaller count leaves out at once; so the count goes to 0 and
// back, with the scroll position kept (LVSICF_NOSCROLL). The change of all follows for a
// list view that keeps a selection beyond its count; one with nothing selected left passes
// it at once.
void ClearControlSelection(GadgetRecord& record, int rows) {
    const LPARAM keepView = LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL;
    SendMessageA(record.hwnd, LVM_SETITEMCOUNT, 0, keepView);
    SendMessageA(record.hwnd, LVM_SETITEMCOUNT, static_cast<WPARAM>(rows), keepView);
    SetItemState(record, -1, 0, LVIS_SELECTED);
}

void SetRowMark(const GadgetRecord& record, int row, bool marked) {
    SetItemState(record, row, marked != record.marksInverted ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

// Every row marked, or none: the control's selection is cleared and the marks follow it, or
// its inverse.
void SetEveryRowMark(GadgetRecord& record, int rows, bool marked) {
    if (!record.grid) {
        SetItemState(record, -1, marked ? LVIS_SELECTED : 0, LVIS_SELECTED);
        return;
    }
    ClearControlSelection(record, rows);
    record.marksInverted = marked;
}

// Makes the control's selection the marks again, the slow way: the rows it selects are the
// unmarked ones, a few that the user picked out after marking every row.
void UninvertMarks(GadgetRecord& record) {
    const std::vector<int> unmarked = UnmarkedRows(record);
    record.marksInverted = false;
    ForgetSelectionAnswers(record);
    SendMessageA(record.hwnd, WM_SETREDRAW, FALSE, 0);
    SetItemState(record, -1, LVIS_SELECTED, LVIS_SELECTED);
    for (int row : unmarked) SetItemState(record, row, 0, LVIS_SELECTED);
    SendMessageA(record.hwnd, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(record.hwnd, nullptr, FALSE);
}

enum class InputOnMarks { Keeps, Replaces, NeedsUninverted };

bool IsKeyDown(int virtualKey) {
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

// Whether the list view may change its selection on this input: a key, or a mouse button
// pressed, held (a dragged frame selects) or let go (a click on a selected row selects it
// alone only then).
bool MaySelect(const MSG& message) {
    if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) return true;
    if (message.message == WM_MOUSEMOVE) return (message.wParam & (MK_LBUTTON | MK_RBUTTON)) != 0;
    return message.message >= WM_LBUTTONDOWN && message.message <= WM_MBUTTONDBLCLK;
}

// What the list view will do with the marks, inverted, on this input. A click or a key that
// moves the focus replaces the selection, so the control's own selection after it is the
// marks. With Ctrl alone they toggle one row or move only the focus, which works on inverted
// marks as they stand. Anything else that may change the selection (a right click, Ctrl+Shift,
// Space, a typed letter that finds a row) needs the control's selection to be the marks first.
InputOnMarks WhatInputDoes(const MSG& message) {
    switch (message.message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            const bool control = (message.wParam & MK_CONTROL) != 0;
            const bool shift = (message.wParam & MK_SHIFT) != 0;
            if (!control) return InputOnMarks::Replaces;
            return shift ? InputOnMarks::NeedsUninverted : InputOnMarks::Keeps;
        }
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            return InputOnMarks::NeedsUninverted;
        case WM_CHAR:
            return message.wParam > ' ' ? InputOnMarks::NeedsUninverted : InputOnMarks::Keeps;
        case WM_KEYDOWN:
            switch (message.wParam) {
                case VK_UP:
                case VK_DOWN:
                case VK_PRIOR:
                case VK_NEXT:
                case VK_HOME:
                case VK_END:
                    if (!IsKeyDown(VK_CONTROL)) return InputOnMarks::Replaces;
                    return IsKeyDown(VK_SHIFT) ? InputOnMarks::NeedsUninverted
                                               : InputOnMarks::Keeps;
                case VK_SPACE:
                    return IsKeyDown(VK_CONTROL) && !IsKeyDown(VK_SHIFT)
                               ? InputOnMarks::Keeps
                               : InputOnMarks::NeedsUninverted;
                default:
                    return InputOnMarks::Keeps;
            }
        default:
            return InputOnMarks::Keeps;
    }
}

}  // namespace

void BeforeListInput(const MSG& message) {
    GadgetRecord* record = FindList(GadgetNumberOf(message.hwnd));
    if (!record || record->hwnd != message.hwnd || !record->marksInverted) return;
    if (MaySelect(message)) ForgetSelectionAnswers(*record);
    switch (WhatInputDoes(message)) {
        case InputOnMarks::Keeps:
            return;
        case InputOnMarks::Replaces:
            // The control unselects what it selected and selects the new rows; the rows it
            // painted as marked are painted again.
            record->marksInverted = false;
            InvalidateRect(record->hwnd, nullptr, FALSE);
            return;
        case InputOnMarks::NeedsUninverted:
            UninvertMarks(*record);
            return;
    }
}

void ForgetSelectionAnswers(GadgetRecord& record) {
    record.allSelected = {};
    record.unmarkedRows.reset();
}

bool RowMarked(GadgetRecord& record, int row) {
    const PendingRowStates& pending = record.pendingRows;
    if (pending.selected.empty()) {
        if (row < pending.touched) return pending.first != 0;
    } else if (static_cast<std::size_t>(row) < pending.selected.size() &&
               pending.selected[static_cast<std::size_t>(row)] >= 0) {
        return pending.selected[static_cast<std::size_t>(row)] != 0;
    }
    return ControlSelects(record, row) != record.marksInverted;
}

bool ControlSelects(const GadgetRecord& record, int row) {
    return (SendMessageA(record.hwnd, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED) &
            LVIS_SELECTED) != 0;
}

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
    ForgetSelectionAnswers(record);
    SyncItemCount(record);
    const int rows = ListRowCount(record);
    // Some list views (Wine's) still visit every item of a change of all; they repaint
    // nothing until the end.
    SendMessageA(record.hwnd, WM_SETREDRAW, FALSE, 0);
    if (pending.touched > 0 && !pending.mixed && pending.touched == rows) {
        SetEveryRowMark(record, rows, pending.first != 0);
    } else if (pending.selected.empty()) {
        for (int row = 0; row < std::min(rows, pending.touched); ++row)
            SetRowMark(record, row, pending.first != 0);
    } else {
        const int size = std::min(rows, static_cast<int>(pending.selected.size()));
        for (int row = 0; row < size; ++row) {
            const signed char selected = pending.selected[static_cast<std::size_t>(row)];
            if (selected >= 0) SetRowMark(record, row, selected != 0);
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
    if (pending.selected.empty() && row == pending.touched &&
        (pending.touched == 0 || selected == (pending.first != 0))) {
        if (pending.touched++ == 0) pending.first = selected;
        return;
    }
    if (static_cast<std::size_t>(row) >= pending.selected.size()) {
        // The rows counted in order, or a note made before the grid grew past this row.
        const int counted = pending.selected.empty() ? pending.touched : 0;
        if (pending.touched > 0 && counted == 0) FlushRowStates(*record);
        pending.selected.assign(static_cast<std::size_t>(ListRowCount(*record)), -1);
        std::fill_n(pending.selected.begin(), counted, pending.first);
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
// With every row marked (Ctrl+T) no row needs a message.
int GridNextSelectedRow(int gadget, int afterRow) {
    GadgetRecord* record = FindList(gadget);
    if (!record) return -1;
    FlushRowStates(*record);
    SyncItemCount(*record);
    const int rows = ListRowCount(*record);
    const int from = std::max(afterRow, -1);
    if (from + 1 >= rows) return -1;
    if (AllRowsMarked(*record, rows)) return from + 1;
    if (!record->marksInverted) {
        const int next = NextControlSelection(*record, from);
        return next > from && next < rows ? next : -1;
    }
    // Inverted: the next row the control does not select.
    const std::vector<int>& unmarked = UnmarkedRows(*record);
    int row = from + 1;
    for (auto it = std::lower_bound(unmarked.begin(), unmarked.end(), row);
         it != unmarked.end() && *it == row; ++it)
        ++row;
    return row < rows ? row : -1;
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

// The loop of GridSetRowSelected and GridSetRowFocused over every row would leave this note:
// every row in order given one value, and the focus on the last row or on none.
void GridSetEveryRowState(int gadget, bool on) {
    GadgetRecord* record = FindList(gadget);
    if (!record) return;
    const int rows = ListRowCount(*record);
    if (rows == 0) return;
    PendingRowStates& pending = record->pendingRows;
    pending = {};
    pending.touched = rows;
    pending.first = on;
    pending.focusTouched = true;
    pending.focusRow = on ? rows - 1 : -1;
}

}  // namespace gui
