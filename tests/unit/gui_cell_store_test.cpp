// The compact cell store: texts come back byte for byte (line feeds, empty cells, cells
// larger than a chunk, rows across chunk boundaries), in any order of reading, at the edges
// of the layout (the long-cell mark, blocks of rows, chunks, 2,000 columns); short and long
// rows are fitted to the columns, and the memory held stays within the budget of the
// million-row fill.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/cell_store_hooks.h"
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

// The edges of the layout. Each case is a grid's rows, read back in order, backwards and
// jumping about (the store remembers where its last read stopped), and fitted.
using Rows = std::vector<std::vector<std::string>>;

struct LayoutCase {
    const char* name;
    int columns;
    std::function<Rows()> rows;
};

constexpr std::size_t kLong = gui::CellStore::kLongCell;
constexpr int kBlock = gui::CellStore::kRowsPerBlock;

// Rows of one cell each whose whole row takes `rowBytes` in a chunk: the length byte, the
// 4-byte length of a long cell and its text.
Rows OneLongCellRows(int count, std::size_t rowBytes) {
    Rows rows;
    for (int r = 0; r < count; ++r)
        rows.push_back({std::string(rowBytes - 1 - 4, static_cast<char>('a' + r % 26))});
    return rows;
}

// clang-format off
const LayoutCase kLayoutCases[] = {
    {"LengthsAroundTheLongMark", 3, [] {
        Rows rows;
        for (std::size_t length : {std::size_t{0}, std::size_t{1}, kLong - 2, kLong - 1, kLong,
                                   kLong + 1, std::size_t{65535}, std::size_t{65536},
                                   std::size_t{70000}})
            rows.push_back({std::string(length, 'x'), "after " + std::to_string(length),
                            std::string(kLong + length % 3, 'y')});
        return rows;
    }},
    {"EveryShortLength", 3, [] {  // the copy takes short texts a word at a time
        Rows rows;
        for (std::size_t length = 0; length <= 40; ++length) {
            std::string text;
            for (std::size_t i = 0; i < length; ++i) text += static_cast<char>(0x21 + (i * 7 + length) % 200);
            rows.push_back({text, std::string(40 - length, 'z'), text + "|"});
        }
        return rows;
    }},
    {"LongCellAsLastOfEveryRow", 2, [] {
        Rows rows;
        for (int r = 0; r < 3 * kBlock + 1; ++r)
            rows.push_back({std::to_string(r), std::string(kLong + r, static_cast<char>('A' + r % 26))});
        return rows;
    }},
    {"RowsAroundBlockEdges", 1, [] {
        Rows rows;
        for (int r = 0; r < 4 * kBlock + 1; ++r) rows.push_back({std::string(r % 5, 'b') + std::to_string(r)});
        return rows;
    }},
    {"EmptyRowsAcrossBlocks", 2, [] {
        Rows rows(3 * kBlock);
        rows[kBlock - 1] = {"", "end of the first block"};
        rows[kBlock] = {"start of the second"};
        return rows;
    }},
    {"ChunkFilledExactlyAtABlockEdge", 1, [] {
        return OneLongCellRows(2200, 1024);  // 1,024 rows to a chunk
    }},
    {"ChunkBeginsInsideABlock", 1, [] {
        return OneLongCellRows(2200, 1000);  // 1,048 rows to a chunk: 65.5 blocks
    }},
    {"RowLargerThanAChunkInsideABlock", 2, [] {
        Rows rows;
        for (int r = 0; r < 3 * kBlock; ++r) rows.push_back({std::to_string(r), "short"});
        rows[kBlock + 5] = {"huge", std::string(gui::CellStore::kChunkBytes + 3, 'h')};
        return rows;
    }},
    {"TwoThousandColumns", 2000, [] {
        Rows rows;
        for (int r = 0; r < kBlock + 3; ++r) {
            std::vector<std::string> row;
            for (int c = 0; c < 2000; ++c)
                row.push_back(c % 97 == r ? std::string(kLong + c, 'L') : MakeCell(r, c));
            rows.push_back(row);
        }
        rows.push_back({"only the first"});
        return rows;
    }},
};
// clang-format on

class CellStoreLayout : public ::testing::TestWithParam<LayoutCase> {
  protected:
    void SetUp() override {
        rows_ = GetParam().rows();
        store_.Reset(GetParam().columns);
        for (const auto& row : rows_) ASSERT_TRUE(Append(store_, row));
        ASSERT_EQ(store_.Rows(), static_cast<int>(rows_.size()));
    }
    std::string Expected(int row, int column) const {
        const auto& cells = rows_[static_cast<std::size_t>(row)];
        return column < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(column)]
                                                       : std::string();
    }
    void ExpectCell(int row, int column, const char* order) const {
        const std::string_view cell = store_.Cell(row, column);
        ASSERT_EQ(cell.size(), Expected(row, column).size())
            << order << " read of cell " << row << "," << column;
        ASSERT_TRUE(cell == Expected(row, column))
            << order << " read of cell " << row << "," << column << " differs";
    }
    int RowCount() const { return static_cast<int>(rows_.size()); }
    Rows rows_;
    gui::CellStore store_;
};

TEST_P(CellStoreLayout, ReadsBackInOrder) {
    for (int r = 0; r < RowCount(); ++r)
        for (int c = 0; c < store_.Columns(); ++c) ExpectCell(r, c, "in order");
}

TEST_P(CellStoreLayout, ReadsBackBackwards) {
    for (int r = RowCount() - 1; r >= 0; --r)
        for (int c = store_.Columns() - 1; c >= 0; --c) ExpectCell(r, c, "backwards");
}

// A row read whole, after reads that leave the store's place in other rows and cells, and
// with one cell more than the store has (empty).
TEST_P(CellStoreLayout, ReadsWholeRowsAsCellByCell) {
    const int columns = store_.Columns();
    std::vector<std::string_view> cells(static_cast<std::size_t>(columns) + 1, "stale");
    for (int r = 0; r < RowCount(); r += 1 + r % 3) {
        store_.Cell(RowCount() - 1 - r, columns / 2);
        store_.RowCells(r, cells.data(), columns + 1);
        for (int c = 0; c < columns; ++c)
            ASSERT_TRUE(cells[static_cast<std::size_t>(c)] == Expected(r, c))
                << "cell " << r << "," << c << " of the row read whole";
        ASSERT_TRUE(cells.back().empty()) << "row " << r;
    }
    store_.RowCells(RowCount(), cells.data(), columns);  // past the last row
    for (int c = 0; c < columns; ++c) EXPECT_TRUE(cells[static_cast<std::size_t>(c)].empty());
}

// The text of runs of rows summed from the lengths, as the copy measures it: against the cells
// read back, for runs that start and end anywhere (block and chunk edges included), are
// clamped to the rows held, and count fewer or more cells than the store has.
TEST_P(CellStoreLayout, TextBytesSumTheCellsOfTheRows) {
    const int columns = store_.Columns();
    const auto expected = [&](int first, int last, int count) {
        std::uint64_t total = 0;
        for (int r = std::max(first, 0); r <= std::min(last, RowCount() - 1); ++r)
            for (int c = 0; c < std::min(count, columns); ++c) total += Expected(r, c).size();
        return total;
    };
    const int counts[] = {columns, columns + 1, columns - 1, 1, 0};
    for (const int count : counts) {
        ASSERT_EQ(store_.TextBytes(-3, RowCount() + 3, count), expected(0, RowCount() - 1, count))
            << "every row, " << count << " cells";
        for (int first = 0; first < RowCount(); first += 1 + first % 7) {
            const int last = first + first % 40;
            ASSERT_EQ(store_.TextBytes(first, last, count), expected(first, last, count))
                << "rows " << first << " to " << last << ", " << count << " cells";
        }
    }
    EXPECT_EQ(store_.TextBytes(5, 4, columns), 0u);
}

// Rows read whole one after the other, as the copy, Find all and the dump read them: each
// row is found from where the read of the row before left the store's place.
TEST_P(CellStoreLayout, ReadsWholeRowsInOrder) {
    const int columns = store_.Columns();
    std::vector<std::string_view> cells(static_cast<std::size_t>(columns));
    for (int r = 0; r < RowCount(); ++r) {
        store_.RowCells(r, cells.data(), columns);
        for (int c = 0; c < columns; ++c)
            ASSERT_TRUE(cells[static_cast<std::size_t>(c)] == Expected(r, c))
                << "cell " << r << "," << c << " of rows read whole in order";
    }
}

TEST_P(CellStoreLayout, ReadsBackJumpingAbout) {
    const long long cells = static_cast<long long>(RowCount()) * store_.Columns();
    const long long reads = std::min(cells, 3000LL);
    for (long long i = 0; i < reads; ++i) {
        const long long cell = (i * 7919 + (i % 3) * 104729) % cells;
        ExpectCell(static_cast<int>(cell / store_.Columns()),
                   static_cast<int>(cell % store_.Columns()), "jumping");
    }
}

TEST_P(CellStoreLayout, WidestCellWidthMatchesMeasuringEveryCell) {
    int widths[256];
    for (int b = 0; b < 256; ++b) widths[b] = b % 5 + 2;
    for (int c = 0; c < store_.Columns(); ++c) {
        int widest = 0;
        for (int r = 0; r < RowCount(); ++r)
            widest = std::max(widest, gui::ShownCellWidth(widths, Expected(r, c)));
        ASSERT_EQ(store_.WidestCellWidth(c, widths), widest) << "column " << c;
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, CellStoreLayout, ::testing::ValuesIn(kLayoutCases),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(CellStore, ResetAndClearForgetTheRows) {
    gui::CellStore store;
    store.Reset(2);
    ASSERT_TRUE(Append(store, {"a", "b"}));
    store.Clear();
    EXPECT_EQ(store.Rows(), 0);
    EXPECT_EQ(store.Columns(), 2);
    EXPECT_EQ(store.Cell(0, 0), "");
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
// cell on its own, across chunks, with the rows measured as they come (from rows in the
// middle of a chunk) and anew once rows go. A long cell counts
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
        if (r % 7777 == 0) store.MeasureNewRows(widths);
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
    explicit HeapLimit(std::size_t bytes) { gui::driver::LimitHeapBytesOfAllStores(bytes); }
    ~HeapLimit() { gui::driver::LimitHeapBytesOfAllStores(0); }
};

TEST(CellStore, GrowthPastTheMemoryAtHandFailsWithTheEarlierRowsKept) {
    const std::size_t before = gui::driver::HeapBytesOfAllStores();
    {
        gui::CellStore store;
        store.Reset(2);
        const std::string text(1000, 't');
        // One page of row offsets and two chunks.
        const std::size_t allowed = gui::CellStore::kBlocksPerPage * sizeof(std::uint32_t) +
                                    2 * gui::CellStore::kChunkBytes;
        const HeapLimit limit(before + allowed);
        int rows = 0;
        while (Append(store, {std::to_string(rows), text})) ++rows;
        EXPECT_GT(rows, 1000);
        EXPECT_LT(rows, 2200);
        EXPECT_EQ(store.Rows(), rows);
        EXPECT_EQ(store.Cell(rows - 1, 0), std::to_string(rows - 1));
        EXPECT_EQ(store.Cell(rows - 1, 1), text);
        EXPECT_EQ(store.Cell(rows, 0), "");
        EXPECT_EQ(gui::driver::HeapBytesOfAllStores(), before + allowed);
        gui::driver::LimitHeapBytesOfAllStores(0);
        ASSERT_TRUE(Append(store, {"after", "the limit"}));
        EXPECT_EQ(store.Cell(rows, 1), "the limit");
    }
    EXPECT_EQ(gui::driver::HeapBytesOfAllStores(), before);  // all given back
}

// Clearing keeps kSpareChunks chunks of ordinary size, and rows of another shape fill them
// again without new memory, each read back as written; the chunks past that number and a
// chunk made for one long row go back at once, and the kept ones with the store.
TEST(CellStore, ClearKeepsChunksThatTheNextRowsFill) {
    using gui::CellStore;
    const std::size_t before = gui::driver::HeapBytesOfAllStores();
    const std::size_t kept = CellStore::kSpareChunks * CellStore::kChunkBytes;
    const std::size_t offsetPage = CellStore::kBlocksPerPage * sizeof(std::uint32_t);
    {
        CellStore store;
        store.Reset(2);
        const std::string text(100 * 1024, 't');  // ten rows a chunk
        const int rows = static_cast<int>(CellStore::kSpareChunks + 2) * 10;
        for (int r = 0; r < rows; ++r) ASSERT_TRUE(Append(store, {std::to_string(r), text}));
        ASSERT_TRUE(Append(store, {"long", std::string(CellStore::kChunkBytes, 'l')}));
        store.Clear();
        EXPECT_EQ(gui::driver::HeapBytesOfAllStores(), before + kept);
        EXPECT_GE(store.BytesHeld(), kept);

        store.Reset(3);
        const auto middle = [](int r) {
            return std::string(50 * 1024 + r % 7, static_cast<char>('a' + r % 26));
        };
        constexpr int kRefill = 1200;  // about 60 chunks
        for (int r = 0; r < kRefill; ++r)
            ASSERT_TRUE(Append(store, {MakeCell(r, 0), middle(r), MakeCell(r, 2)}));
        EXPECT_EQ(gui::driver::HeapBytesOfAllStores(), before + kept + offsetPage);
        for (int r = 0; r < kRefill; ++r) {
            ASSERT_EQ(store.Cell(r, 0), MakeCell(r, 0)) << r;
            ASSERT_EQ(store.Cell(r, 1), middle(r)) << r;
            ASSERT_EQ(store.Cell(r, 2), MakeCell(r, 2)) << r;
        }
    }
    EXPECT_EQ(gui::driver::HeapBytesOfAllStores(), before);
}

// Chunks prepared ahead take the rows that follow without new memory, and only so many
// that the store holds kSpareChunks chunks in all, those of its rows included: a store with
// rows gets fewer, a full one none; memory refused ends the preparing.
TEST(CellStore, PreparedChunksTakeTheNextRowsUpToTheSpareCount) {
    using gui::CellStore;
    const std::size_t before = gui::driver::HeapBytesOfAllStores();
    const std::size_t offsetPage = CellStore::kBlocksPerPage * sizeof(std::uint32_t);
    const std::string text(100 * 1024, 't');  // ten rows a chunk
    {
        CellStore store;
        store.Reset(2);
        for (int r = 0; r < 25; ++r) ASSERT_TRUE(Append(store, {std::to_string(r), text}));
        std::size_t prepared = 0;
        while (store.PrepareChunk()) ++prepared;
        EXPECT_EQ(prepared, CellStore::kSpareChunks - 3);
        const std::size_t held = gui::driver::HeapBytesOfAllStores();
        EXPECT_EQ(held, before + offsetPage + CellStore::kSpareChunks * CellStore::kChunkBytes);

        store.Reset(2);
        const int rows = static_cast<int>(CellStore::kSpareChunks) * 10;
        for (int r = 0; r < rows; ++r) ASSERT_TRUE(Append(store, {std::to_string(r), text}));
        EXPECT_EQ(gui::driver::HeapBytesOfAllStores(), held);
        EXPECT_EQ(store.Cell(rows - 1, 0), std::to_string(rows - 1));
        EXPECT_EQ(store.Cell(rows - 1, 1), text);
        EXPECT_FALSE(store.PrepareChunk());
    }
    EXPECT_EQ(gui::driver::HeapBytesOfAllStores(), before);
    {
        CellStore store;
        store.Reset(2);
        const HeapLimit limit(before + 2 * CellStore::kChunkBytes);
        EXPECT_TRUE(store.PrepareChunk());
        EXPECT_TRUE(store.PrepareChunk());
        EXPECT_FALSE(store.PrepareChunk());
        EXPECT_EQ(gui::driver::HeapBytesOfAllStores(), before + 2 * CellStore::kChunkBytes);
    }
    EXPECT_EQ(gui::driver::HeapBytesOfAllStores(), before);
}

// The fill of the benchmark: 8 cells and about 60 bytes of text per row must cost at most
// 75 bytes per row, everything included, which leaves 14.5 bytes per row beside the text;
// the store cannot hold less than the text and one length byte per cell.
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
    EXPECT_LE(perRow, static_cast<double>(text) + 14.5);
    EXPECT_GE(perRow, static_cast<double>(text + 8));
}

}  // namespace
