// Headless grid and check-box list: rows in the compact cell store (GridRows), the marks
// (RowMarks), check marks and cell colours beside them, and column fitting with fixed character
// widths that imitate Arial 10 point at 96 dpi.
#include <algorithm>
#include <array>
#include <new>

#include "gui/headless/model.h"
#include "gui/text_width.h"

namespace gui {

using namespace headless;

namespace {

// Advance widths of Arial in font units (2048 per em) for the printable ASCII bytes.
constexpr std::array<int, 95> kArialUnits = {
    569,  569,  727,  1139, 1139, 1821, 1366, 391,  682,  682,  797,  1196, 569,  682,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 569,  569,  1196, 1196, 1196, 1139,
    2079, 1366, 1366, 1479, 1479, 1366, 1251, 1593, 1479, 569,  1024, 1366, 1139, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 569,  569,  569,  961,  1139,
    682,  1139, 1139, 1024, 1139, 1139, 569,  1139, 1139, 455,  455,  1024, 455,  1706, 1139, 1139,
    1139, 1139, 682,  1024, 569,  1139, 1024, 1479, 1024, 1024, 1024, 684,  532,  684,  1196};
constexpr int kEmPixels = 13;          // 10 point at 96 dpi
constexpr int kOtherCharUnits = 1139;  // bytes outside printable ASCII: an average letter
constexpr int kCellPadding = 12;       // the text margins the grid keeps on both sides

// The table is built on the first call and kept for the whole run, so the returned pointer stays
// valid. It covers all 256 byte values, which lets any unsigned byte index it directly.
const int* ArialNormalWidths() {
    static const std::array<int, 256> widths = [] {
        std::array<int, 256> table{};
        for (int b = 0; b < 256; ++b) {
            const int units = b >= 32 && b < 127 ? kArialUnits[b - 32] : kOtherCharUnits;
            // Adding half of 2048 before dividing rounds to the nearest pixel: 'A' has 1366 units,
            // 1366 * 13 = 17758, and 18782 / 2048 gives 9 where plain division would give 8.
            table[b] = (units * kEmPixels + 1024) / 2048;
        }
        return table;
    }();
    return widths.data();
}

}  // namespace

void GridRemoveColumn(int gadget, int column) {
    ListData* list = ListAt(gadget);
    if (list == nullptr || !ValidColumn(*list, column)) return;
    // Headers, widths, rows and colours are all indexed by column, so the column has to leave all
    // four, or later columns would show another column's data.
    list->headers.erase(list->headers.begin() + column);
    list->widths.erase(list->widths.begin() + column);
    list->rows.RemoveColumn(column);
    list->colours.RemoveColumn(column);
}

void GridInsertColumn(int gadget, int column, const std::string& header, int width) {
    ListData* list = ListAt(gadget);
    // ValidColumn would be too strict here, because inserting just behind the last column is
    // allowed.
    if (list == nullptr || column < 0) return;
    // A position past the end appends: with three columns, 10 becomes 3.
    column = std::min(column, static_cast<int>(list->headers.size()));
    list->headers.insert(list->headers.begin() + column, header);
    list->widths.insert(list->widths.begin() + column, width);
    list->rows.InsertColumn(column);
    list->colours.InsertColumn(column);
}

void GridSetHeader(int gadget, int column, const std::string& header) {
    ListData* list = ListAt(gadget);
    if (list != nullptr && ValidColumn(*list, column)) list->headers[column] = header;
}

std::string GridHeader(int gadget, int column) {
    const ListData* list = ListAt(gadget);
    return list != nullptr && ValidColumn(*list, column) ? list->headers[column] : std::string();
}

void GridFitColumn(int gadget, int column) {
    ListData* list = ListAt(gadget);
    if (list == nullptr || !ValidColumn(*list, column)) return;
    // Only cells are measured; the header text plays no part, so a long header may end up wider
    // than its column.
    const int widest = list->rows.WidestCellWidth(column, ArialNormalWidths());
    list->widths[column] = FittedColumnWidth(widest, kCellPadding);
}

void GridClearRows(int gadget) {
    ListData* list = ListAt(gadget);
    if (list == nullptr) return;
    // Everything indexed by row goes together with the rows, or new rows would inherit old checks,
    // colours and marks. Columns, headers, widths and the background stay.
    list->rows.Clear();
    list->checked.clear();
    // Clearing a vector keeps its capacity; this asks for the memory back as well.
    list->checked.shrink_to_fit();
    list->colours.Clear();
    list->marks.Reset();
    list->input.Forget();
    list->topRow = 0;
}

bool GridAppendRow(int gadget, const std::string_view* cells, int count) {
    ListData* list = ListAt(gadget);
    if (list == nullptr) return false;
    // Only the row store grows here; functions that need the marks reach them through
    // SyncedMarks().
    return list->rows.AppendRow(cells, count);
}

bool GridPrepareRows(int gadget) {
    ListData* list = ListAt(gadget);
    return list != nullptr && list->rows.PrepareRows();
}

int GridRowCount(int gadget) {
    const ListData* list = ListAt(gadget);
    return list != nullptr ? list->rows.Rows() : 0;
}

// The view does not own its text, so a caller that goes on to change the rows should copy it
// first.
std::string_view GridCell(int gadget, int row, int column) {
    const ListData* list = ListAt(gadget);
    if (list == nullptr) return {};
    return list->rows.Cell(row, column);
}

void GridRowCells(int gadget, int row, std::string_view* cells, int count) {
    const ListData* list = ListAt(gadget);
    if (list != nullptr) {
        list->rows.RowCells(row, cells, count);
        return;
    }
    // Without a list the caller's array is still filled, so it never reads views left from an
    // earlier row.
    for (int column = 0; column < count; ++column) cells[column] = {};
}

std::uint64_t GridRowsTextBytes(int gadget, int first, int last, int count) {
    const ListData* list = ListAt(gadget);
    return list != nullptr ? list->rows.TextBytes(first, last, count) : 0;
}

void GridSetCellColour(int gadget, int row, int column, std::uint32_t colour) {
    ListData* list = ListAt(gadget);
    // The row must already exist, so a row is appended first and coloured afterwards.
    if (list == nullptr || !ValidRow(*list, row) || !ValidColumn(*list, column)) return;
    list->colours.Set(row, column, colour);
}

void GridSetRowColours(int gadget, int row, const std::uint32_t* colours, int count) {
    ListData* list = ListAt(gadget);
    // Checking the last column covers those before it: three colours need column 2 to exist.
    if (list == nullptr || !ValidRow(*list, row) || count <= 0 || !ValidColumn(*list, count - 1))
        return;
    list->colours.SetRow(row, colours, count);
}

void GridSetBackground(int gadget, std::uint32_t colour) {
    if (ListData* list = ListAt(gadget)) list->background = colour;
}

void GridSetRowSelected(int gadget, int row, bool selected) {
    ListData* list = ListAt(gadget);
    if (list == nullptr || !ValidRow(*list, row)) return;
    list->SyncedMarks().SetMarked(row, selected);
}

int GridNextSelectedRow(int gadget, int afterRow) {
    ListData* list = ListAt(gadget);
    return list != nullptr ? list->SyncedMarks().NextMarked(afterRow) : -1;
}

int GridSelectedRunEnd(int gadget, int row) {
    ListData* list = ListAt(gadget);
    return list != nullptr ? list->SyncedMarks().MarkedRangeEnd(row) : -1;
}

void GridSetRowFocused(int gadget, int row, bool focused) {
    ListData* list = ListAt(gadget);
    if (list == nullptr || !ValidRow(*list, row)) return;
    RowMarks& marks = list->SyncedMarks();
    if (focused) {
        marks.SetFocus(row);
    } else if (marks.Focus() == row) {
        marks.SetFocus(-1);
    }
}

void GridSetEveryRowState(int gadget, bool on) {
    if (ListData* list = ListAt(gadget)) list->SyncedMarks().SetEveryRow(on);
}

void GridEnsureVisible(int gadget, int row) {
    const Gadget* g = GadgetAt(gadget);
    if (g == nullptr || !g->list || !ValidRow(*g->list, row)) return;
    ListData& list = *g->list;
    const int shown = VisibleRows(*g);
    // Scrolls no further than needed, and not at all when the row is already in view. GridKey
    // relies on this to follow the row a key leads to.
    if (row < list.topRow) {
        list.topRow = row;
    } else if (row >= list.topRow + shown) {
        // Makes the row the last one shown: with 10 visible rows from row 0, asking for row 14
        // sets the top to 5, showing rows 5 to 14.
        list.topRow = row - shown + 1;
    }
}

void GridSetChecked(int gadget, int row, bool checked) {
    ListData* list = ListAt(gadget);
    // A plain grid has no check boxes and ignores the call.
    if (list == nullptr || !list->checkBoxes || !ValidRow(*list, row)) return;
    // No event is pushed, while Space on a check list in GadgetKey toggles the mark and reports
    // ContentChanged.
    list->SetChecked(row, checked);
}

bool GridChecked(int gadget, int row) {
    const ListData* list = ListAt(gadget);
    return list != nullptr && ValidRow(*list, row) && list->Checked(row);
}

}  // namespace gui
