// The gadget library's calls on grids and check-box lists: each goes to the result grid's
// class (grid/grid.h) or to the check-box list (check_list.h), whichever the number names.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "gui/win32/check_list.h"
#include "gui/win32/gadgets_common.h"
#include "gui/win32/grid/grid.h"

namespace gui::win32 {

// Looks a gadget number up in the shared records and passes the call on, testing for a grid first
// and for a check-box list second. A number that names neither makes the setters do nothing and
// the queries answer with an empty text, 0, false or -1. Cell and row colours and PrepareRows
// reach grids alone, check marks reach check-box lists alone. A record's `grid` pointer both owns
// the Grid and marks the record as one, so CreateGrid has to fill it before the other calls can
// find the grid.
Grid* FindGrid(int gadget) {
    GadgetRecord* record = FindGadget(gadget);
    return record && record->grid ? record->grid.get() : nullptr;
}

// The event calls run this before they look for window messages, so that a repaint a grid asks for
// here is found by that same look. PollEvent passes Busy, the calls that wait or only peek use the
// default.
void FlushGridChanges(GridFlush flush) {
    for (auto& [number, record] : State().gadgets)
        if (record.grid) record.grid->Flush(flush);
}

// False means the notification is still to be handled by someone else. For a record without a
// grid, `result` stays as the caller set it.
bool HandleGridNotify(GadgetRecord& record, NMHDR* header, LRESULT& result) {
    return record.grid && record.grid->Notify(header, result);
}

}  // namespace gui::win32

namespace gui {

using namespace win32;

bool CreateGrid(int window, int gadget, int x, int y, int width, int height,
                const std::string& firstHeader, int firstWidth) {
    // Checked before DestroyGadget, so a wrong window number leaves a gadget that already has this
    // number alone.
    if (!WindowHwnd(window)) return false;
    DestroyGadget(gadget);
    std::unique_ptr<Grid> created =
        Grid::Create(window, gadget, x, y, width, height, firstHeader, firstWidth);
    if (!created) return false;
    GadgetRecord& record = State().gadgets[gadget];
    // Resets the whole record, so that the fields not set below start from their defaults and
    // nothing of an earlier use of the number stays.
    record = GadgetRecord{};
    record.hwnd = created->Hwnd();
    record.window = window;
    record.kind = GadgetKind::Grid;
    record.grid.reset(created.release());
    return true;
}

bool CreateCheckList(int window, int gadget, int x, int y, int width, int height,
                     const std::string& header, int headerWidth) {
    return CreateCheckListControl(window, gadget, x, y, width, height, header, headerWidth);
}

void GridRemoveColumn(int gadget, int column) {
    if (Grid* grid = FindGrid(gadget))
        grid->RemoveColumn(column);
    else if (GadgetRecord* list = FindCheckList(gadget))
        CheckListRemoveColumn(*list, column);
}

void GridInsertColumn(int gadget, int column, const std::string& header, int width) {
    if (Grid* grid = FindGrid(gadget))
        grid->InsertColumn(column, header, width);
    else if (GadgetRecord* list = FindCheckList(gadget))
        CheckListInsertColumn(*list, column, header, width);
}

void GridSetHeader(int gadget, int column, const std::string& header) {
    if (Grid* grid = FindGrid(gadget))
        grid->SetHeader(column, header);
    else if (GadgetRecord* list = FindCheckList(gadget))
        CheckListSetHeader(*list, column, header);
}

std::string GridHeader(int gadget, int column) {
    if (Grid* grid = FindGrid(gadget)) return grid->Header(column);
    if (GadgetRecord* list = FindCheckList(gadget)) return CheckListHeader(*list, column);
    return {};
}

void GridFitColumn(int gadget, int column) {
    if (Grid* grid = FindGrid(gadget))
        grid->FitColumn(column);
    else if (GadgetRecord* list = FindCheckList(gadget))
        CheckListFitColumn(*list, column);
}

void GridClearRows(int gadget) {
    if (Grid* grid = FindGrid(gadget))
        grid->ClearRows();
    else if (GadgetRecord* list = FindCheckList(gadget))
        CheckListClearRows(*list);
}

bool GridAppendRow(int gadget, const std::string_view* cells, int count) {
    if (Grid* grid = FindGrid(gadget)) return grid->AppendRow(cells, count);
    if (GadgetRecord* list = FindCheckList(gadget)) return CheckListAppendRow(*list, cells, count);
    return false;
}

// A check-box list answers false here, the same as an unknown number.
bool GridPrepareRows(int gadget) {
    Grid* grid = FindGrid(gadget);
    return grid && grid->PrepareRows();
}

int GridRowCount(int gadget) {
    if (Grid* grid = FindGrid(gadget)) return grid->RowCount();
    if (GadgetRecord* list = FindCheckList(gadget)) return CheckListRowCount(*list);
    return 0;
}

// The view owns no text: copy it if it has to outlive a change to the rows.
std::string_view GridCell(int gadget, int row, int column) {
    if (Grid* grid = FindGrid(gadget)) return grid->Cell(row, column);
    if (GadgetRecord* list = FindCheckList(gadget)) return CheckListCell(*list, row, column);
    return {};
}

// `cells` must have room for `count` views. For a check-box list or an unknown number each of them
// is written, with an empty view where there is no list, so the caller never reads old entries.
void GridRowCells(int gadget, int row, std::string_view* cells, int count) {
    if (Grid* grid = FindGrid(gadget)) {
        grid->RowCells(row, cells, count);
        return;
    }
    GadgetRecord* list = FindCheckList(gadget);
    for (int column = 0; column < count; ++column)
        cells[column] = list ? CheckListCell(*list, row, column) : std::string_view();
}

// Sums the cell lengths of the rows `first` to `last`, both included, over the first `count`
// columns. In a check-box list whose rows 0 and 1 hold "ab", "c" and "", "def", the call with
// first -2, last 1 and count 2 starts at row 0 and gives 2 + 1 + 0 + 3 = 6.
std::uint64_t GridRowsTextBytes(int gadget, int first, int last, int count) {
    if (Grid* grid = FindGrid(gadget)) return grid->TextBytes(first, last, count);
    GadgetRecord* list = FindCheckList(gadget);
    std::uint64_t total = 0;
    for (int row = std::max(first, 0); list && row <= last && row < CheckListRowCount(*list); ++row)
        for (int column = 0; column < count; ++column)
            total += CheckListCell(*list, row, column).size();
    return total;
}

void GridSetCellColour(int gadget, int row, int column, std::uint32_t colour) {
    if (Grid* grid = FindGrid(gadget)) grid->SetCellColour(row, column, colour);
}

void GridSetRowColours(int gadget, int row, const std::uint32_t* colours, int count) {
    if (Grid* grid = FindGrid(gadget)) grid->SetRowColours(row, colours, count);
}

void GridSetBackground(int gadget, std::uint32_t colour) {
    if (Grid* grid = FindGrid(gadget))
        grid->SetBackground(colour);
    else if (GadgetRecord* list = FindCheckList(gadget))
        SetListViewBackground(list->hwnd, colour);
}

void GridSetRowSelected(int gadget, int row, bool selected) {
    if (Grid* grid = FindGrid(gadget)) {
        // An invalid row is dropped before ChangeMarks is called, so it doesn't touch the marks at
        // all.
        if (grid->Marks().Valid(row)) grid->ChangeMarks().SetMarked(row, selected);
    } else if (GadgetRecord* list = FindCheckList(gadget)) {
        CheckListSetRowState(*list, row, selected ? LVIS_SELECTED : 0, LVIS_SELECTED);
    }
}

// The search starts behind `afterRow`, so -1 finds the first selected row, and passing each result
// back in walks through the selection until -1 ends it. The list view takes -1 as "from the
// beginning", which is why lower values are raised to it.
int GridNextSelectedRow(int gadget, int afterRow) {
    if (Grid* grid = FindGrid(gadget)) return grid->Marks().NextMarked(afterRow);
    if (GadgetRecord* list = FindCheckList(gadget))
        return static_cast<int>(SendMessageA(list->hwnd, LVM_GETNEXTITEM,
                                             static_cast<WPARAM>(afterRow < -1 ? -1 : afterRow),
                                             LVNI_SELECTED));
    return -1;
}

// Gives the last row of the unbroken selected run that holds `row`, or -1 if `row` isn't selected.
// With rows 3, 4, 5 and 8 of a check-box list selected, row 3 passes the first test, since the
// next one after 2 is 3; `end` then moves to 4 and 5 and stops there, because the next one after 5
// is 8. The INT_MAX test keeps `end + 1` from overflowing.
int GridSelectedRunEnd(int gadget, int row) {
    if (Grid* grid = FindGrid(gadget)) return grid->Marks().MarkedRangeEnd(row);
    if (row < 0 || GridNextSelectedRow(gadget, row - 1) != row) return -1;
    int end = row;
    while (end < INT_MAX && GridNextSelectedRow(gadget, end) == end + 1) ++end;
    return end;
}

// Taking the focus away counts only for the row that has it: in a grid with the focus on row 2, a
// call for row 5 with `focused` false changes nothing.
void GridSetRowFocused(int gadget, int row, bool focused) {
    if (Grid* grid = FindGrid(gadget)) {
        if (!grid->Marks().Valid(row)) return;
        if (focused)
            grid->ChangeMarks().SetFocus(row);
        else if (grid->Marks().Focus() == row)
            grid->ChangeMarks().SetFocus(-1);
    } else if (GadgetRecord* list = FindCheckList(gadget)) {
        CheckListSetRowState(*list, row, focused ? LVIS_FOCUSED : 0, LVIS_FOCUSED);
    }
}

void GridSetEveryRowState(int gadget, bool on) {
    if (Grid* grid = FindGrid(gadget)) {
        grid->ChangeMarks().SetEveryRow(on);
    } else if (GadgetRecord* list = FindCheckList(gadget)) {
        for (int row = 0; row < CheckListRowCount(*list); ++row)
            CheckListSetRowState(*list, row, on ? LVIS_SELECTED | LVIS_FOCUSED : 0,
                                 LVIS_SELECTED | LVIS_FOCUSED);
    }
}

// For a check-box list the row is tested against the row count first, so the control is never sent
// a row that doesn't exist.
void GridEnsureVisible(int gadget, int row) {
    if (Grid* grid = FindGrid(gadget))
        grid->EnsureVisible(row);
    else if (GadgetRecord* list = FindCheckList(gadget);
             list && row >= 0 && row < CheckListRowCount(*list))
        SendMessageA(list->hwnd, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
}

// The list view keeps a check box as a state image number in bits 12 to 15 of the item state: 1 is
// the empty box, 2 the ticked one. INDEXTOSTATEIMAGEMASK(2) is 0x2000, and the mask keeps
// selection and focus out of the change.
void GridSetChecked(int gadget, int row, bool checked) {
    if (GadgetRecord* list = FindCheckList(gadget))
        CheckListSetRowState(*list, row, INDEXTOSTATEIMAGEMASK(checked ? 2 : 1),
                             LVIS_STATEIMAGEMASK);
}

// Reverses the shift made in GridSetChecked: 0x2000 >> 12 is 2, ticked, and 0x1000 >> 12 is 1, not
// ticked.
bool GridChecked(int gadget, int row) {
    GadgetRecord* list = FindCheckList(gadget);
    return list && ((CheckListRowState(*list, row, LVIS_STATEIMAGEMASK) >> 12) == 2);
}

}  // namespace gui
