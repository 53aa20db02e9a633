// The grid's control, columns, rows, cells and colours, and the flush that brings the control
// up to date with them once per look at the message queue.
#include "gui/win32/grid/grid.h"

#include <commctrl.h>

#include <algorithm>
#include <climits>
#include <utility>

#include "gui/win32/gadgets_common.h"

namespace gui::win32 {

namespace {

constexpr DWORD kGridStyle = LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS | LVS_OWNERDATA |
                             WS_TABSTOP | WS_GROUP | WS_CHILD | WS_VISIBLE;
constexpr DWORD kGridExtendedStyle = LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER;

bool InsertControlColumn(HWND hwnd, int column, const GridColumn& wanted) {
    LVCOLUMNA info{};
    info.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    info.pszText = const_cast<char*>(wanted.header.c_str());
    info.cx = wanted.width;
    info.iSubItem = column;
    return SendMessageA(hwnd, LVM_INSERTCOLUMNA, static_cast<WPARAM>(column),
                        reinterpret_cast<LPARAM>(&info)) >= 0;
}

}  // namespace

void GridDeleter::operator()(Grid* grid) const {
    delete grid;
}

std::unique_ptr<Grid> Grid::Create(int window, int gadget, int x, int y, int width, int height,
                                   const std::string& firstHeader, int firstWidth) {
    HWND hwnd = CreateWindowExA(
        WS_EX_CLIENTEDGE, WC_LISTVIEWA, "", kGridStyle, x, y, width, height, WindowHwnd(window),
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(gadget)), State().instance, nullptr);
    if (!hwnd) return nullptr;
    std::unique_ptr<Grid> grid(new Grid(hwnd, window, gadget, firstHeader, firstWidth));
    SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 FALSE);
    SendMessageA(hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, kGridExtendedStyle, kGridExtendedStyle);
    if (!InsertControlColumn(hwnd, 0, grid->columns_[0]) ||
        !SetWindowSubclass(hwnd, InputProc, 0, reinterpret_cast<DWORD_PTR>(grid.get())))
        return nullptr;
    return grid;
}

Grid::Grid(HWND control, int window, int gadget, const std::string& firstHeader, int firstWidth)
    : control_(control),
      window_(window),
      gadget_(gadget),
      columns_{{firstHeader, firstWidth}},
      givenColumns_(columns_) {
    rows_.Reset(1);
}

// The input goes back to the control before it goes: nothing may reach a grid that is gone.
Grid::~Grid() {
    RemoveWindowSubclass(Hwnd(), InputProc, 0);
}

void Grid::RemoveColumn(int column) {
    if (column < 0 || column >= ColumnCount()) return;
    HoldRedraw();
    rows_.RemoveColumn(column);
    columns_.erase(columns_.begin() + column);
    colours_.RemoveColumn(column);
    columnsChanged_ = true;
}

void Grid::InsertColumn(int column, const std::string& header, int width) {
    if (column < 0) return;
    column = std::min(column, ColumnCount());
    HoldRedraw();
    rows_.InsertColumn(column);
    columns_.insert(columns_.begin() + column, GridColumn{header, width});
    colours_.InsertColumn(column);
    columnsChanged_ = true;
}

void Grid::SetHeader(int column, const std::string& header) {
    if (column < 0 || column >= ColumnCount()) return;
    HoldRedraw();
    columns_[static_cast<std::size_t>(column)].header = header;
    columnsChanged_ = true;
}

// The control answers no length, only as much of the text as the buffer holds: a text that
// fills the buffer may have been cut, so it is read again into one twice as large.
std::string Grid::Header(int column) {
    if (column < 0 || column >= ColumnCount()) return {};
    GiveColumns();
    std::string buffer;
    for (std::size_t size = 1024;; size *= 2) {
        buffer.assign(size, '\0');
        LVCOLUMNA info{};
        info.mask = LVCF_TEXT;
        info.pszText = buffer.data();
        info.cchTextMax = static_cast<int>(size);
        if (!SendMessageA(Hwnd(), LVM_GETCOLUMNA, static_cast<WPARAM>(column),
                          reinterpret_cast<LPARAM>(&info)))
            return {};
        const std::size_t length = buffer.find('\0');
        if (length < size - 1 || size > INT_MAX / 2) return buffer.substr(0, length);
    }
}

// A list view moves every column behind one that is inserted, deleted or resized, and under
// Wine that costs a message per column moved: column work at the front of 2,000 columns
// took minutes even with the drawing held. So the columns are given in one go: the
// control's columns from the first that differs on are deleted from the last one back and
// inserted again at the end, where nothing has to move.
void Grid::GiveColumns() {
    if (!columnsChanged_) return;
    columnsChanged_ = false;
    // The user may have dragged a column's edge since: a fitted width is then given again.
    for (std::size_t j = 0; j < givenColumns_.size(); ++j)
        givenColumns_[j].width = static_cast<int>(SendMessageA(Hwnd(), LVM_GETCOLUMNWIDTH, j, 0));
    std::size_t first = 0;
    while (first < columns_.size() && first < givenColumns_.size() &&
           columns_[first] == givenColumns_[first])
        ++first;
    if (first == columns_.size() && first == givenColumns_.size()) return;
    const std::size_t keep = columns_.empty() ? 0 : std::max<std::size_t>(first, 1);
    while (givenColumns_.size() > keep) {
        SendMessageA(Hwnd(), LVM_DELETECOLUMN, givenColumns_.size() - 1, 0);
        givenColumns_.pop_back();
    }
    if (first == 0 && !givenColumns_.empty()) {
        LVCOLUMNA info{};
        info.mask = LVCF_TEXT | LVCF_WIDTH;
        info.pszText = const_cast<char*>(columns_[0].header.c_str());
        info.cx = columns_[0].width;
        SendMessageA(Hwnd(), LVM_SETCOLUMNA, 0, reinterpret_cast<LPARAM>(&info));
        givenColumns_[0] = columns_[0];
    }
    while (givenColumns_.size() < columns_.size()) {
        const int column = static_cast<int>(givenColumns_.size());
        if (!InsertControlColumn(Hwnd(), column, columns_[givenColumns_.size()])) return;
        givenColumns_.push_back(columns_[givenColumns_.size()]);
    }
}

// Column work is done while the list draws nothing (WM_SETREDRAW off). Under Wine each
// column a drawing list view gains, loses or resizes makes it lay out, scroll and repaint
// itself (tens of milliseconds in the 32-bit program), so 2,000 columns took minutes; held,
// they take milliseconds. While an action pumps, the list draws again at growing intervals
// (those of the item count), so it keeps up with the screen; waiting, at once.
void Grid::HoldRedraw() {
    if (redrawHeld_) return;
    SendMessageA(Hwnd(), WM_SETREDRAW, FALSE, 0);
    redrawHeld_ = true;
    redrawHeldSince_ = GetTickCount();
}

// The list draws again, header included, with the columns as they now stand.
void Grid::ReleaseRedraw(GridFlush flush) {
    if (!redrawHeld_) {
        if (flush == GridFlush::All) redrawInterval_ = kFirstBusyCountInterval;
        return;
    }
    if (flush == GridFlush::Busy) {
        if (GetTickCount() - redrawHeldSince_ < redrawInterval_) return;
        redrawInterval_ = std::min(2 * redrawInterval_, kLastBusyCountInterval);
    } else {
        redrawInterval_ = kFirstBusyCountInterval;
    }
    redrawHeld_ = false;
    GiveColumns();
    SendMessageA(Hwnd(), WM_SETREDRAW, TRUE, 0);
    RedrawWindow(Hwnd(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void Grid::SyncItemCount() {
    if (!countDirty_) return;
    countDirty_ = false;
    countSyncedAt_ = GetTickCount();
    SendMessageA(Hwnd(), LVM_SETITEMCOUNT, static_cast<WPARAM>(rows_.Rows()),
                 LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
}

// A new item count makes the list view lay itself out and repaint its scroll bar, which
// costs far more than the rows appended meanwhile (Wine draws a themed bar in many small
// blits, each of which asks the server about the display). So while an action pumps, the
// count follows the store at growing intervals: the first screenful shows soon after the
// rows were cleared, and a long fill repaints a handful of times. Waiting, it is exact.
void Grid::FlushItemCount(GridFlush flush) {
    if (flush == GridFlush::All) {
        SyncItemCount();
        busyCountInterval_ = kFirstBusyCountInterval;
        return;
    }
    if (!countDirty_ || GetTickCount() - countSyncedAt_ < busyCountInterval_) return;
    SyncItemCount();
    busyCountInterval_ = std::min(2 * busyCountInterval_, kLastBusyCountInterval);
}

void Grid::Flush(GridFlush flush) {
    ReleaseRedraw(flush);
    FlushItemCount(flush);
    if (flush == GridFlush::Busy) MeasureNewRows();
    const int colouredFirst = std::exchange(colouredFirst_, INT_MAX);
    const int colouredLast = std::exchange(colouredLast_, -1);
    if (marksChanged_) {
        marksChanged_ = false;
        Repaint();
    } else if (colouredFirst <= colouredLast) {
        RepaintRowsInView(colouredFirst, colouredLast);
    }
}

void Grid::ClearRows() {
    rows_.Clear();
    colours_.Clear();
    marks_.Reset();
    marksChanged_ = true;
    input_.Forget();
    countDirty_ = false;
    countSyncedAt_ = GetTickCount();
    SendMessageA(Hwnd(), LVM_SETITEMCOUNT, 0, 0);
}

bool Grid::AppendRow(const std::string_view* cells, int count) {
    if (!rows_.AppendRow(cells, count)) return false;
    countDirty_ = true;
    return true;
}

// Colouring may run over every cell of a large result, with a flush every 15 ms while Find
// all pumps: each flush paints again only the coloured rows in view, so a scan that has left
// the screen behind paints nothing. Painting the whole grid at each flush drew a screenful of
// cells one by one (about a tenth of a second in the 32-bit program under qemu) at every look
// at the queue, most of the time of a Find all over a million rows.
void Grid::SetCellColour(int row, int column, std::uint32_t colour) {
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount()) return;
    colours_.Set(row, column, colour);
    NoteColouredRow(row);
}

void Grid::SetRowColours(int row, const std::uint32_t* colours, int count) {
    if (row < 0 || row >= RowCount() || count <= 0 || count > ColumnCount()) return;
    colours_.SetRow(row, colours, count);
    NoteColouredRow(row);
}

void Grid::SetBackground(std::uint32_t colour) {
    SetListViewBackground(Hwnd(), colour);
}

void Grid::EnsureVisible(int row) {
    if (row < 0 || row >= RowCount()) return;
    SyncItemCount();
    SendMessageA(Hwnd(), LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
}

}  // namespace gui::win32
