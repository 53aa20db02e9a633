// A grid's rows under changing columns: removed columns' cells stay unread, inserted columns
// read empty for the rows already held, the next row lands in the columns as shown, and
// running out of memory while the rows are rearranged leaves them as they were.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "driver/cell_store_hooks.h"
#include "gui/grid_rows.h"

namespace {

using Row = std::vector<std::string>;

bool Append(gui::GridRows& rows, const Row& cells) {
    const std::vector<std::string_view> views(cells.begin(), cells.end());
    return rows.AppendRow(views.data(), static_cast<int>(views.size()));
}

// A row cell by cell, checked against the row read whole.
Row RowAt(const gui::GridRows& rows, int row) {
    Row cells;
    for (int c = 0; c < rows.Columns(); ++c) cells.emplace_back(rows.Cell(row, c));
    std::vector<std::string_view> whole(static_cast<std::size_t>(rows.Columns()));
    rows.RowCells(row, whole.data(), rows.Columns());
    EXPECT_EQ(Row(whole.begin(), whole.end()), cells) << "row " << row << " read whole";
    return cells;
}

TEST(GridRows, ColumnsChangedUnderHeldRowsKeepTheirCells) {
    gui::GridRows rows;
    rows.Reset(3);
    ASSERT_TRUE(Append(rows, {"a0", "b0", "c0"}));
    ASSERT_TRUE(Append(rows, {"a1", "b1", "c1"}));
    rows.RemoveColumn(1);
    rows.InsertColumn(0);
    rows.InsertColumn(99);  // past the end: the last column
    rows.RemoveColumn(7);   // no such column
    EXPECT_EQ(rows.Columns(), 4);
    EXPECT_EQ(RowAt(rows, 1), (Row{"", "a1", "c1", ""}));
    EXPECT_EQ(rows.TextBytes(0, 1, 4), 8u);  // a0 c0 a1 c1
    EXPECT_EQ(rows.TextBytes(1, 1, 2), 2u);  // the first two shown: "" and a1
    ASSERT_TRUE(Append(rows, {"n2", "a2", "c2", "z2"}));
    EXPECT_EQ(rows.TextBytes(-1, 5, 9), 16u);  // rows and columns clamped
    EXPECT_EQ(RowAt(rows, 0), (Row{"", "a0", "c0", ""}));
    EXPECT_EQ(RowAt(rows, 2), (Row{"n2", "a2", "c2", "z2"}));
    EXPECT_EQ(rows.Cell(2, 4), "");
    EXPECT_EQ(rows.WidestCellWidth(4, nullptr), 0);

    rows.Clear();
    EXPECT_EQ(rows.Rows(), 0);
    EXPECT_EQ(rows.Columns(), 4);
    ASSERT_TRUE(Append(rows, {"x", "y"}));
    EXPECT_EQ(RowAt(rows, 0), (Row{"x", "y", "", ""}));
}

TEST(GridRows, NoMemoryToRearrangeLeavesTheRowsAsTheyWere) {
    gui::GridRows rows;
    rows.Reset(2);
    ASSERT_TRUE(Append(rows, {"a0", "b0"}));
    rows.InsertColumn(1);
    gui::driver::LimitHeapBytesOfAllStores(gui::driver::HeapBytesOfAllStores());
    const bool appended = Append(rows, {"a1", "new", "b1"});
    gui::driver::LimitHeapBytesOfAllStores(0);
    EXPECT_FALSE(appended);
    EXPECT_EQ(rows.Rows(), 1);
    EXPECT_EQ(RowAt(rows, 0), (Row{"a0", "", "b0"}));
    ASSERT_TRUE(Append(rows, {"a1", "new", "b1"}));
    EXPECT_EQ(RowAt(rows, 0), (Row{"a0", "", "b0"}));
    EXPECT_EQ(RowAt(rows, 1), (Row{"a1", "new", "b1"}));
}

}  // namespace
