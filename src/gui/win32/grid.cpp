// The result grid (a virtual report list view over a CellStore) and the check-box list
// (a plain report list view with check boxes): creation, columns, rows and cells.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <climits>

#include "gui/win32/gadgets_common.h"
#include "gui/win32/grid_common.h"

namespace gui::win32 {

namespace {

constexpr DWORD kListStyle =
    LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS | WS_TABSTOP | WS_GROUP;

bool InsertListColumn(HWND hwnd, int column, const std::string& header, int width) {
    LVCOLUMNA info{};
    info.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    info.pszText = const_cast<char*>(header.c_str());
    info.cx = width;
    info.iSubItem = column;
    return SendMessageA(hwnd, LVM_INSERTCOLUMNA, static_cast<WPARAM>(column),
                        reinterpret_cast<LPARAM>(&info)) >= 0;
}

HWND CreateList(int window, int gadget, GadgetKind kind, DWORD style, DWORD extended, int x, int y,
                int width, int height, const std::string& header, int headerWidth) {
    HWND hwnd = CreateGadgetControl(window, gadget, kind, WC_LISTVIEWA, kListStyle | style,
                                    WS_EX_CLIENTEDGE, x, y, width, height, "");
    if (!hwnd) return nullptr;
    SendMessageA(hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
    InsertListColumn(hwnd, 0, header, headerWidth);
    return hwnd;
}

}  // namespace

GadgetRecord* FindList(int gadget) {
    GadgetRecord* record = FindGadget(gadget);
    if (!record || (record->kind != GadgetKind::Grid && record->kind != GadgetKind::CheckList))
        return nullptr;
    return record;
}

int ListColumnCount(const GadgetRecord& record) {
    // The grid keeps its shown columns itself, so that per-cell calls ask the control nothing.
    if (record.grid) return record.grid->rows.Columns();
    HWND header = reinterpret_cast<HWND>(SendMessageA(record.hwnd, LVM_GETHEADER, 0, 0));
    const LRESULT count = header ? SendMessageA(header, HDM_GETITEMCOUNT, 0, 0) : 0;
    return count < 0 ? 0 : static_cast<int>(count);
}

int ListRowCount(const GadgetRecord& record) {
    if (record.grid) return record.grid->rows.Rows();
    if (record.checkList) return static_cast<int>(record.checkList->rows.size());
    return 0;
}

// A list view moves every column behind one that is inserted, deleted or resized, and under
// Wine that costs a message per column moved: column work at the front of 2,000 columns
// took minutes even with the drawing held. So the grid's columns are given in one go: the
// control's columns from the first that differs on are deleted from the last one back and
// inserted again at the end, where nothing has to move.
void GiveColumns(GadgetRecord& record) {
    if (!record.grid || !record.grid->columnsChanged) return;
    record.grid->columnsChanged = false;
    const auto& wanted = record.grid->columns;
    auto& given = record.grid->givenColumns;
    // The user may have dragged a column's edge since: a fitted width is then given again.
    for (std::size_t j = 0; j < given.size(); ++j)
        given[j].width = static_cast<int>(SendMessageA(record.hwnd, LVM_GETCOLUMNWIDTH, j, 0));
    std::size_t first = 0;
    while (first < wanted.size() && first < given.size() && wanted[first] == given[first]) ++first;
    if (first == wanted.size() && first == given.size()) return;
    const std::size_t keep = wanted.empty() ? 0 : std::max<std::size_t>(first, 1);
    while (given.size() > keep) {
        SendMessageA(record.hwnd, LVM_DELETECOLUMN, given.size() - 1, 0);
        given.pop_back();
    }
    if (first == 0 && !given.empty()) {
        LVCOLUMNA info{};
        info.mask = LVCF_TEXT | LVCF_WIDTH;
        info.pszText = const_cast<char*>(wanted[0].header.c_str());
        info.cx = wanted[0].width;
        SendMessageA(record.hwnd, LVM_SETCOLUMNA, 0, reinterpret_cast<LPARAM>(&info));
        given[0] = wanted[0];
    }
    while (given.size() < wanted.size()) {
        const GridColumn& column = wanted[given.size()];
        if (!InsertListColumn(record.hwnd, static_cast<int>(given.size()), column.header,
                              column.width))
            return;
        given.push_back(column);
    }
}

void HoldRedraw(GadgetRecord& record) {
    HeldRedraw& redraw = record.heldRedraw;
    if (redraw.held) return;
    SendMessageA(record.hwnd, WM_SETREDRAW, FALSE, 0);
    redraw.held = true;
    redraw.since = GetTickCount();
}

void SyncItemCount(GadgetRecord& record) {
    if (!record.grid || !record.grid->countDirty) return;
    record.grid->countDirty = false;
    record.grid->countSyncedAt = GetTickCount();
    SendMessageA(record.hwnd, LVM_SETITEMCOUNT, static_cast<WPARAM>(record.grid->rows.Rows()),
                 LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
}

namespace {

// A new item count makes the list view lay itself out and repaint its scroll bar, which
// costs far more than the rows appended meanwhile (Wine draws a themed bar in many small
// blits, each of which asks the server about the display). So while an action pumps, the
// count follows the store at growing intervals: the first screenful shows soon after the
// rows were cleared, and a long fill repaints a handful of times. Waiting, it is exact.
void FlushItemCount(GadgetRecord& record, GridFlush flush) {
    GridData& grid = *record.grid;
    if (flush == GridFlush::All) {
        SyncItemCount(record);
        grid.busyCountInterval = kFirstBusyCountInterval;
        return;
    }
    if (!grid.countDirty || GetTickCount() - grid.countSyncedAt < grid.busyCountInterval) return;
    SyncItemCount(record);
    grid.busyCountInterval = std::min(2 * grid.busyCountInterval, kLastBusyCountInterval);
}

// The list draws again, header included, with the columns as they now stand.
void ReleaseRedraw(GadgetRecord& record, GridFlush flush) {
    HeldRedraw& redraw = record.heldRedraw;
    if (!redraw.held) {
        if (flush == GridFlush::All) redraw.interval = kFirstBusyCountInterval;
        return;
    }
    if (flush == GridFlush::Busy) {
        if (GetTickCount() - redraw.since < redraw.interval) return;
        redraw.interval = std::min(2 * redraw.interval, kLastBusyCountInterval);
    } else {
        redraw.interval = kFirstBusyCountInterval;
    }
    redraw.held = false;
    GiveColumns(record);
    SendMessageA(record.hwnd, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(record.hwnd, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

}  // namespace

void FlushGridChanges(GridFlush flush) {
    for (auto& [number, record] : State().gadgets) {
        ReleaseRedraw(record, flush);
        if (record.grid) FlushItemCount(record, flush);
        if (flush == GridFlush::Busy) MeasureNewRows(record);
        FlushRowStates(record);
        if (record.coloursChanged) {
            record.coloursChanged = false;
            InvalidateRect(record.hwnd, nullptr, FALSE);
        }
    }
}

bool CheckListAppendRow(GadgetRecord& record, const std::string_view* cells, int count) {
    const int columns = ListColumnCount(record);
    std::vector<std::string> row(static_cast<std::size_t>(columns));
    for (int column = 0; column < columns && column < count; ++column)
        row[static_cast<std::size_t>(column)] = std::string(cells[column]);
    auto& rows = record.checkList->rows;
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = static_cast<int>(rows.size());
    item.pszText = const_cast<char*>(columns > 0 ? row[0].c_str() : "");
    const LRESULT index =
        SendMessageA(record.hwnd, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    if (index < 0) return false;
    for (int column = 1; column < columns; ++column) {
        LVITEMA cell{};
        cell.iSubItem = column;
        cell.pszText = const_cast<char*>(row[static_cast<std::size_t>(column)].c_str());
        SendMessageA(record.hwnd, LVM_SETITEMTEXTA, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(&cell));
    }
    rows.push_back(std::move(row));
    return true;
}

}  // namespace gui::win32

namespace gui {

using namespace win32;

bool CreateGrid(int window, int gadget, int x, int y, int width, int height,
                const std::string& firstHeader, int firstWidth) {
    HWND hwnd = CreateList(window, gadget, GadgetKind::Grid, LVS_OWNERDATA,
                           LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER, x, y, width, height,
                           firstHeader, firstWidth);
    if (!hwnd) return false;
    GadgetRecord& record = *FindGadget(gadget);
    record.grid = std::make_unique<GridData>();
    record.grid->rows.Reset(1);
    record.grid->columns = {{firstHeader, firstWidth}};
    record.grid->givenColumns = record.grid->columns;
    return true;
}

bool CreateCheckList(int window, int gadget, int x, int y, int width, int height,
                     const std::string& header, int headerWidth) {
    HWND hwnd = CreateList(window, gadget, GadgetKind::CheckList, 0,
                           LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER, x, y,
                           width, height, header, headerWidth);
    if (!hwnd) return false;
    FindGadget(gadget)->checkList = std::make_unique<CheckListData>();
    return true;
}

void GridRemoveColumn(int gadget, int column) {
    GadgetRecord* record = FindList(gadget);
    if (!record || column < 0 || column >= ListColumnCount(*record)) return;
    HoldRedraw(*record);
    if (record->grid) {
        record->grid->rows.RemoveColumn(column);
        auto& columns = record->grid->columns;
        columns.erase(columns.begin() + column);
        record->grid->columnsChanged = true;
    } else {
        if (!SendMessageA(record->hwnd, LVM_DELETECOLUMN, static_cast<WPARAM>(column), 0)) return;
        for (auto& row : record->checkList->rows)
            if (column < static_cast<int>(row.size())) row.erase(row.begin() + column);
    }
    record->cellColours.RemoveColumn(column);
}

void GridInsertColumn(int gadget, int column, const std::string& header, int width) {
    GadgetRecord* record = FindList(gadget);
    if (!record || column < 0) return;
    const int count = ListColumnCount(*record);
    if (column > count) column = count;
    HoldRedraw(*record);
    if (record->grid) {
        record->grid->rows.InsertColumn(column);
        auto& columns = record->grid->columns;
        columns.insert(columns.begin() + column, GridColumn{header, width});
        record->grid->columnsChanged = true;
    } else {
        if (!InsertListColumn(record->hwnd, column, header, width)) return;
        for (auto& row : record->checkList->rows)
            row.insert(row.begin() + std::min(column, static_cast<int>(row.size())), std::string());
    }
    record->cellColours.InsertColumn(column);
}

void GridSetHeader(int gadget, int column, const std::string& header) {
    GadgetRecord* record = FindList(gadget);
    if (!record || column < 0 || column >= ListColumnCount(*record)) return;
    HoldRedraw(*record);
    if (record->grid) {
        record->grid->columns[static_cast<std::size_t>(column)].header = header;
        record->grid->columnsChanged = true;
        return;
    }
    LVCOLUMNA info{};
    info.mask = LVCF_TEXT;
    info.pszText = const_cast<char*>(header.c_str());
    SendMessageA(record->hwnd, LVM_SETCOLUMNA, static_cast<WPARAM>(column),
                 reinterpret_cast<LPARAM>(&info));
}

// The control answers no length, only as much of the text as the buffer holds: a text that
// fills the buffer may have been cut, so it is read again into one twice as large.
std::string GridHeader(int gadget, int column) {
    GadgetRecord* record = FindList(gadget);
    if (!record || column < 0 || column >= ListColumnCount(*record)) return {};
    GiveColumns(*record);
    std::string buffer;
    for (std::size_t size = 1024;; size *= 2) {
        buffer.assign(size, '\0');
        LVCOLUMNA info{};
        info.mask = LVCF_TEXT;
        info.pszText = buffer.data();
        info.cchTextMax = static_cast<int>(size);
        if (!SendMessageA(record->hwnd, LVM_GETCOLUMNA, static_cast<WPARAM>(column),
                          reinterpret_cast<LPARAM>(&info)))
            return {};
        const std::size_t length = buffer.find('\0');
        if (length < size - 1 || size > INT_MAX / 2) return buffer.substr(0, length);
    }
}

void GridClearRows(int gadget) {
    GadgetRecord* record = FindList(gadget);
    if (!record) return;
    record->cellColours.Clear();
    record->pendingRows = {};
    ForgetSelectionAnswers(*record);
    record->marksInverted = false;
    if (record->grid) {
        GridData& grid = *record->grid;
        grid.rows.Clear();
        grid.countDirty = false;
        grid.countSyncedAt = GetTickCount();
        // The count goes first: a list view that visits every item on a change of all (Wine's
        // does, in minutes over tens of millions of rows) then visits none. The change of all
        // still follows, for a list view that keeps marks beyond its count.
        SendMessageA(record->hwnd, LVM_SETITEMCOUNT, 0, 0);
        LVITEMA state{};
        state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageA(record->hwnd, LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
                     reinterpret_cast<LPARAM>(&state));
    } else {
        record->checkList->rows.clear();
        SendMessageA(record->hwnd, LVM_DELETEALLITEMS, 0, 0);
    }
}

bool GridAppendRow(int gadget, const std::string_view* cells, int count) {
    GadgetRecord* record = FindList(gadget);
    if (!record) return false;
    if (record->checkList) return CheckListAppendRow(*record, cells, count);
    GridData& grid = *record->grid;
    if (!grid.rows.AppendRow(cells, count)) return false;
    grid.countDirty = true;
    return true;
}

int GridRowCount(int gadget) {
    GadgetRecord* record = FindList(gadget);
    return record ? ListRowCount(*record) : 0;
}

std::string_view GridCell(int gadget, int row, int column) {
    GadgetRecord* record = FindList(gadget);
    if (!record || row < 0 || column < 0 || row >= ListRowCount(*record)) return {};
    if (record->grid) return record->grid->rows.Cell(row, column);
    const auto& cells = record->checkList->rows[static_cast<std::size_t>(row)];
    if (column >= static_cast<int>(cells.size())) return {};
    return cells[static_cast<std::size_t>(column)];
}

}  // namespace gui
