// The check-box list: a plain report list view whose rows, selection and check marks the
// control keeps; short lists, so every change goes to the control as it comes.
#include "gui/win32/check_list.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "gui/win32/gadgets_common.h"

namespace gui::win32 {

namespace {

// Answers false when the control refuses the column: the message gives back the new column's
// index, or -1. The cast drops const only because LVCOLUMNA serves reading and writing alike; an
// insertion just reads the header text.
bool InsertListColumn(HWND hwnd, int column, const std::string& header, int width) {
    LVCOLUMNA info{};
    info.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    info.pszText = const_cast<char*>(header.c_str());
    info.cx = width;
    info.iSubItem = column;
    return SendMessageA(hwnd, LVM_INSERTCOLUMNA, static_cast<WPARAM>(column),
                        reinterpret_cast<LPARAM>(&info)) >= 0;
}

}  // namespace

// A gadget of another kind gives nullptr just as an unknown number does, so callers need a single
// test before they use the mirrored rows.
GadgetRecord* FindCheckList(int gadget) {
    GadgetRecord* record = FindGadget(gadget);
    return record && record->kind == GadgetKind::CheckList ? record : nullptr;
}

bool CreateCheckListControl(int window, int gadget, int x, int y, int width, int height,
                            const std::string& header, int headerWidth) {
    // Without LVS_SINGLESEL several rows can be selected at once, and LVS_SHOWSELALWAYS keeps the
    // selection visible when the focus is elsewhere.
    constexpr DWORD kStyle =
        LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS | WS_TABSTOP | WS_GROUP;
    constexpr DWORD kExtended = LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER;
    HWND hwnd = CreateGadgetControl(window, gadget, GadgetKind::CheckList, WC_LISTVIEWA, kStyle,
                                    WS_EX_CLIENTEDGE, x, y, width, height, "");
    if (!hwnd) return false;
    // Extended list-view styles are no part of the window styles and need a message of their own.
    // The first argument is the mask, so just these three bits are touched.
    SendMessageA(hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, kExtended, kExtended);
    InsertListColumn(hwnd, 0, header, headerWidth);
    // The row functions below use checkList without testing it, so it has to be in place before
    // the creation reports success.
    FindGadget(gadget)->checkList = std::make_unique<CheckListData>();
    return true;
}

// The control's header is asked rather than the mirror, since a list without rows still has
// columns. A missing header or a failed count reads as 0.
int CheckListColumnCount(const GadgetRecord& list) {
    HWND header = reinterpret_cast<HWND>(SendMessageA(list.hwnd, LVM_GETHEADER, 0, 0));
    const LRESULT count = header ? SendMessageA(header, HDM_GETITEMCOUNT, 0, 0) : 0;
    return count < 0 ? 0 : static_cast<int>(count);
}

int CheckListRowCount(const GadgetRecord& list) {
    return static_cast<int>(list.checkList->rows.size());
}

// The control goes first and the mirror follows only when the column is really gone, so both keep
// the same column numbers. Removing column 1 turns a mirrored row {a, b, c} into {a, c}.
void CheckListRemoveColumn(GadgetRecord& list, int column) {
    if (column < 0 || column >= CheckListColumnCount(list)) return;
    if (!SendMessageA(list.hwnd, LVM_DELETECOLUMN, static_cast<WPARAM>(column), 0)) return;
    for (auto& row : list.checkList->rows)
        if (column < static_cast<int>(row.size())) row.erase(row.begin() + column);
}

void CheckListInsertColumn(GadgetRecord& list, int column, const std::string& header, int width) {
    if (column < 0) return;
    // A position past the end appends: with 3 columns, a request for 7 becomes 3.
    column = std::min(column, CheckListColumnCount(list));
    if (!InsertListColumn(list.hwnd, column, header, width)) return;
    // Rows already there get an empty cell at the same place, so later cells move up by one index
    // along with their columns.
    for (auto& row : list.checkList->rows)
        row.insert(row.begin() + std::min(column, static_cast<int>(row.size())), std::string());
}

void CheckListSetHeader(GadgetRecord& list, int column, const std::string& header) {
    if (column < 0 || column >= CheckListColumnCount(list)) return;
    LVCOLUMNA info{};
    // With the text alone in the mask, the column's width stays as it is.
    info.mask = LVCF_TEXT;
    info.pszText = const_cast<char*>(header.c_str());
    SendMessageA(list.hwnd, LVM_SETCOLUMNA, static_cast<WPARAM>(column),
                 reinterpret_cast<LPARAM>(&info));
}

std::string CheckListHeader(GadgetRecord& list, int column) {
    if (column < 0 || column >= CheckListColumnCount(list)) return {};
    char buffer[1024] = {};
    LVCOLUMNA info{};
    info.mask = LVCF_TEXT;
    info.pszText = buffer;
    // A header longer than the buffer comes back cut to 1023 bytes and the closing NUL.
    info.cchTextMax = sizeof buffer;
    if (!SendMessageA(list.hwnd, LVM_GETCOLUMNA, static_cast<WPARAM>(column),
                      reinterpret_cast<LPARAM>(&info)))
        return {};
    return buffer;
}

// A short list: the control measures it itself, check box included.
void CheckListFitColumn(GadgetRecord& list, int column) {
    if (column < 0 || column >= CheckListColumnCount(list)) return;
    // LVSCW_AUTOSIZE goes by the texts of the items and leaves the header's text out of account.
    SendMessageA(list.hwnd, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), LVSCW_AUTOSIZE);
}

void CheckListClearRows(GadgetRecord& list) {
    list.checkList->rows.clear();
    SendMessageA(list.hwnd, LVM_DELETEALLITEMS, 0, 0);
}

// Cells that are missing become empty and surplus ones are dropped: with 3 columns, the two cells
// x and y are stored as {x, y, ""}. When the control refuses the row, the answer is false and the
// mirror is unchanged.
bool CheckListAppendRow(GadgetRecord& list, const std::string_view* cells, int count) {
    const int columns = CheckListColumnCount(list);
    std::vector<std::string> row(static_cast<std::size_t>(columns));
    for (int column = 0; column < columns && column < count; ++column)
        row[static_cast<std::size_t>(column)] = std::string(cells[column]);
    auto& rows = list.checkList->rows;
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    // The new row's index is the mirror's size, which keeps row numbers equal on both sides.
    item.iItem = static_cast<int>(rows.size());
    item.pszText = const_cast<char*>(columns > 0 ? row[0].c_str() : "");
    const LRESULT index =
        SendMessageA(list.hwnd, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    if (index < 0) return false;
    // Inserting an item sets column 0 only; the other texts need a message each, addressed by the
    // index the control gave back.
    for (int column = 1; column < columns; ++column) {
        LVITEMA cell{};
        cell.iSubItem = column;
        cell.pszText = const_cast<char*>(row[static_cast<std::size_t>(column)].c_str());
        SendMessageA(list.hwnd, LVM_SETITEMTEXTA, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(&cell));
    }
    rows.push_back(std::move(row));
    return true;
}

// The view points into the mirror. It lasts until the rows are cleared or a column is inserted or
// removed, so a caller that needs the text for longer must copy it.
std::string_view CheckListCell(const GadgetRecord& list, int row, int column) {
    if (row < 0 || column < 0 || row >= CheckListRowCount(list)) return {};
    const auto& cells = list.checkList->rows[static_cast<std::size_t>(row)];
    if (column >= static_cast<int>(cells.size())) return {};
    return cells[static_cast<std::size_t>(column)];
}

// The check mark is among these bits, as a state image number in bits 12 to 15: 0x1000 is an empty
// box, 0x2000 a ticked one.
unsigned CheckListRowState(const GadgetRecord& list, int row, unsigned mask) {
    if (row < 0 || row >= CheckListRowCount(list)) return 0;
    return static_cast<unsigned>(
        SendMessageA(list.hwnd, LVM_GETITEMSTATE, static_cast<WPARAM>(row), mask));
}

void CheckListSetRowState(GadgetRecord& list, int row, unsigned state, unsigned mask) {
    // The control takes row -1 to mean every item, so without this test a bad row number could
    // change the whole list.
    if (row < 0 || row >= CheckListRowCount(list)) return;
    LVITEMA item{};
    item.state = state;
    // Bits outside the mask keep their value: state 0x2000 with mask 0xF000 ticks the box and
    // leaves the selection alone.
    item.stateMask = mask;
    SendMessageA(list.hwnd, LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&item));
}

}  // namespace gui::win32
