// The compact cell store: texts come back byte for byte (line feeds, empty cells, cells
// larger than a chunk, rows across chunk boundaries), short and long rows are fitted to
// the columns, and the memory held stays within the budget of the million-row fill.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/cell_store.h"
#include "gui/text_width.h"

namespace {

bool Append(gui::CellStore& store, const std::vector<std::string>& cells) {
    std::vector<std::string_view> views(cells.begin(), cells.end());
    return store.AppendRow(views.data(), static_cast<int>(views.size()));
}

// A cell text that differs by row and column and has a length varying with both.
std::string MakeCell(int row, int column) {
    std::string text = std::to_string(row) + ":" + std::to_string(column);
    text.append(static_cast<std::size_t>((row * 7 + column * 13) % 23),
                static_cast<char>('a' + column));
    return text;
}

TEST(CellStore, KeepsLineFeedsEmptyCellsAndHighBytesWhole) {
    gui::CellStore store;
    store.Reset(4);
    const std::vector<std::string> row = {"two\nlines", "", "\xB0\xFF\x01", "tail\n"};
    ASSERT_TRUE(Append(store, row));
    ASSERT_TRUE(Append(store, {"", "", "", ""}));
    ASSERT_TRUE(Append(store, {"x", "", "", "y"}));
    for (int c = 0; c < 4; ++c) EXPECT_EQ(store.Cell(0, c), row[c]) << c;
    for (int c = 0; c < 4; ++c) EXPECT_EQ(store.Cell(1, c), "") << c;
    EXPECT_EQ(store.Cell(2, 0), "x");
    EXPECT_EQ(store.Cell(2, 1), "");
    EXPECT_EQ(store.Cell(2, 3), "y");
    EXPECT_EQ(store.Rows(), 3);
}

TEST(CellStore, FewerCellsAreEmptyAndExtraCellsAreDropped) {
    gui::CellStore store;
    store.Reset(3);
    ASSERT_TRUE(Append(store, {"a"}));
    ASSERT_TRUE(Append(store, {"b", "c", "d", "e", "f"}));
    ASSERT_TRUE(Append(store, {}));
    EXPECT_EQ(store.Cell(0, 0), "a");
    EXPECT_EQ(store.Cell(0, 1), "");
    EXPECT_EQ(store.Cell(0, 2), "");
    EXPECT_EQ(store.Cell(1, 2), "d");
    EXPECT_EQ(store.Cell(1, 3), "");  // no such column
    EXPECT_EQ(store.Cell(2, 0), "");
    EXPECT_EQ(store.Rows(), 3);
}

TEST(CellStore, OutOfRangeReadsAsEmpty) {
    gui::CellStore store;
    store.Reset(2);
    ASSERT_TRUE(Append(store, {"a", "b"}));
    EXPECT_EQ(store.Cell(-1, 0), "");
    EXPECT_EQ(store.Cell(1, 0), "");
    EXPECT_EQ(store.Cell(0, -1), "");
    EXPECT_EQ(store.Cell(0, 2), "");
}

TEST(CellStore, CellsLargerThanAChunkSitBetweenOrdinaryRows) {
    gui::CellStore store;
    store.Reset(2);
    const std::string huge(3 * 1024 * 1024 + 17, 'h');
    const std::string big(1024 * 1024, 'b');  // exactly a chunk
    ASSERT_TRUE(Append(store, {"before", "x"}));
    ASSERT_TRUE(Append(store, {huge, "after huge"}));
    ASSERT_TRUE(Append(store, {"next", big}));
    ASSERT_TRUE(Append(store, {"last", ""}));
    EXPECT_EQ(store.Cell(0, 0), "before");
    EXPECT_EQ(store.Cell(0, 1), "x");
    EXPECT_EQ(store.Cell(1, 0), huge);
    EXPECT_EQ(store.Cell(1, 1), "after huge");
    EXPECT_EQ(store.Cell(2, 0), "next");
    EXPECT_EQ(store.Cell(2, 1), big);
    EXPECT_EQ(store.Cell(3, 0), "last");
    EXPECT_EQ(store.Cell(3, 1), "");
}

TEST(CellStore, ManyRowsAcrossChunkAndOffsetBlockBoundaries) {
    gui::CellStore store;
    constexpr int kColumns = 5;
    constexpr int kRows = 120000;  // several MiB of text, more than 2^18 offsets
    store.Reset(kColumns);
    std::vector<std::string> row(kColumns);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) row[c] = MakeCell(r, c);
        ASSERT_TRUE(Append(store, row));
    }
    ASSERT_EQ(store.Rows(), kRows);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            ASSERT_EQ(store.Cell(r, c), MakeCell(r, c)) << r << "," << c;
        }
    }
}

TEST(CellStore, ResetAndClearForgetTheRows) {
    gui::CellStore store;
    store.Reset(2);
    ASSERT_TRUE(Append(store, {"a", "b"}));
    store.Clear();
    EXPECT_EQ(store.Rows(), 0);
    EXPECT_EQ(store.Columns(), 2);
    EXPECT_EQ(store.Cell(0, 0), "");
    EXPECT_EQ(store.BytesHeld(), 0u);
    store.Reset(3);
    ASSERT_TRUE(Append(store, {"x", "y", "z"}));
    EXPECT_EQ(store.Columns(), 3);
    EXPECT_EQ(store.Cell(0, 2), "z");
}

TEST(CellStore, ZeroColumnsCountsRowsWithoutCells) {
    gui::CellStore store;
    store.Reset(0);
    ASSERT_TRUE(Append(store, {"ignored"}));
    EXPECT_EQ(store.Rows(), 1);
    EXPECT_EQ(store.Cell(0, 0), "");
}

// Fitting a column: the widest cell by summed character widths, the same as measuring each
// cell on its own, across chunks, and measured anew once rows come or go. A long cell counts
// with the bytes a grid shows of it, and no width passes what a list view column takes.
TEST(CellStore, WidestCellWidthMatchesMeasuringEveryCell) {
    int widths[256];
    for (int b = 0; b < 256; ++b) widths[b] = b % 7 + 1;
    gui::CellStore store;
    constexpr int kColumns = 3;
    store.Reset(kColumns);
    EXPECT_EQ(store.WidestCellWidth(0, widths), 0);
    std::vector<std::string> row(kColumns);
    for (int r = 0; r < 60000; ++r) {  // about 1.5 MiB of text: two chunks
        for (int c = 0; c < kColumns; ++c) row[c] = MakeCell(r, c);
        ASSERT_TRUE(Append(store, row));
    }
    for (int c = 0; c < kColumns; ++c) {
        int widest = 0;
        for (int r = 0; r < store.Rows(); ++r)
            widest = std::max(widest, gui::TextWidth(widths, store.Cell(r, c)));
        EXPECT_EQ(store.WidestCellWidth(c, widths), widest) << "column " << c;
    }
    EXPECT_EQ(store.WidestCellWidth(kColumns, widths), 0);
    ASSERT_TRUE(Append(store, {"", "", std::string(5000, '\x06')}));
    EXPECT_EQ(store.WidestCellWidth(2, widths), 259 * 7);
    int wide[256];
    std::fill(std::begin(wide), std::end(wide), 200);
    EXPECT_EQ(store.WidestCellWidth(2, wide), 259 * 200);
    EXPECT_EQ(gui::FittedColumnWidth(store.WidestCellWidth(2, wide), 12), 32767);
    store.Reset(kColumns);
    ASSERT_TRUE(Append(store, {"a", "", ""}));
    EXPECT_EQ(store.WidestCellWidth(0, widths), widths['a']);
    EXPECT_EQ(store.WidestCellWidth(2, widths), 0);
}

// Lifts the limit on the stores' memory when the test ends, passed or failed.
struct HeapLimit {
    explicit HeapLimit(std::size_t bytes) { gui::CellStore::LimitHeapBytesOfAllStores(bytes); }
    ~HeapLimit() { gui::CellStore::LimitHeapBytesOfAllStores(0); }
};

TEST(CellStore, GrowthPastTheMemoryAtHandFailsWithTheEarlierRowsKept) {
    const std::size_t before = gui::CellStore::HeapBytesOfAllStores();
    {
        gui::CellStore store;
        store.Reset(2);
        const std::string text(1000, 't');
        const HeapLimit limit(before + 3 * 1024 * 1024);  // one offset block and two chunks
        int rows = 0;
        while (Append(store, {std::to_string(rows), text})) ++rows;
        EXPECT_GT(rows, 1000);
        EXPECT_LT(rows, 2200);
        EXPECT_EQ(store.Rows(), rows);
        EXPECT_EQ(store.Cell(rows - 1, 0), std::to_string(rows - 1));
        EXPECT_EQ(store.Cell(rows - 1, 1), text);
        EXPECT_EQ(store.Cell(rows, 0), "");
        EXPECT_EQ(gui::CellStore::HeapBytesOfAllStores(), before + 3 * 1024 * 1024);
        gui::CellStore::LimitHeapBytesOfAllStores(0);
        ASSERT_TRUE(Append(store, {"after", "the limit"}));
        EXPECT_EQ(store.Cell(rows, 1), "the limit");
    }
    EXPECT_EQ(gui::CellStore::HeapBytesOfAllStores(), before);  // all given back
}

// The fill of the benchmark: 8 cells and about 60 bytes of text per row must cost at most
// 100 bytes per row, everything included.
TEST(CellStore, BytesHeldPerRowStayWithinBudget) {
    gui::CellStore store;
    store.Reset(8);
    const std::vector<std::string> row = {"1234567", "Some name",    "2024-01-31", "42.5",
                                          "x",       "another text", "abc",        "0123456789"};
    std::size_t text = 0;
    for (const auto& cell : row) text += cell.size();
    ASSERT_GE(text, 55u);
    constexpr int kRows = 300000;
    for (int r = 0; r < kRows; ++r) ASSERT_TRUE(Append(store, row));
    const double perRow = static_cast<double>(store.BytesHeld()) / kRows;
    EXPECT_LE(perRow, 100.0);
    EXPECT_GE(perRow, static_cast<double>(text + 8 * 4));  // cannot hold less than the data
}

}  // namespace
