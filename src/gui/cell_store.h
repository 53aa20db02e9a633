// The compact cell store behind the result grid: all cell texts of all rows in byte chunks,
// each row its cells' lengths in one byte each followed by their texts, and one 32-bit
// offset per block of rows; no heap block per cell, no offset per cell. Appending a row is
// O(1) amortised and never copies earlier rows (chunks and offset pages are added, never
// reallocated). Reading walks from the nearest known row start, and remembers where it
// stopped, so cells read in order (painting, searching, copying, the dump) cost O(1) each.
// A grid holds one through GridRows (gui/grid_rows.h), on both backends; the Win32 grid is a
// virtual list view reading from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace gui {

class CellStore {
  public:
    // Sets the number of cells per row for the rows that follow; clears the rows.
    void Reset(int columns);
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    // Appends one row of `count` texts (fewer than Columns(): the rest are empty; more:
    // the extra ones are dropped). False, with nothing appended, when memory runs out. The
    // stores grow only while they hold a reserve of 64 MiB, which they let go when they run
    // out: a full grid must leave room to paint, fit its columns, copy, search and run the
    // next query (see MemoryReserve in cell_store.cpp).
    bool AppendRow(const std::string_view* cells, int count);
    std::string_view Cell(int row, int column) const;  // empty when out of range
    // The first `count` cells of the row, as Cell gives them, found in one walk along it.
    void RowCells(int row, std::string_view* cells, int count) const;
    // The bytes of the first `count` cells' texts of the rows first to last (clamped to the
    // rows held), as RowCells gives them, summed from the cells' lengths without their texts.
    std::uint64_t TextBytes(int first, int last, int count) const;
    // Pixel width of the widest cell of the column, each cell measured as the sum of the
    // widths of its shown bytes in a table of 256 (see ShownCellWidth); 0 when there are no
    // rows or no such column. The widths of all columns are measured together and kept until
    // the rows are cleared or the table changes; rows appended since are measured on their
    // own (MeasureNewRows).
    int WidestCellWidth(int column, const int* charWidths256) const;
    // Measures the rows appended since the last measure with this table, so that a growing
    // grid spreads the work over its fill and the fit at its end measures only the last rows.
    void MeasureNewRows(const int* charWidths256) const;
    // Forgets the rows. Up to kSpareChunks of their chunks stay with the store and take the
    // rows that follow: a grid is mostly filled again by the next query, and memory fresh
    // from the system costs a page fault per 4 KiB written, about a twentieth of a fill's
    // time. The rest goes back at once.
    void Clear();
    // Adds one chunk, its pages written once, to those kept for the rows to come, while the
    // store holds fewer than kSpareChunks chunks in all. A page's first write costs the
    // system a fault, 2.5 to 4 microseconds on some virtual machines: up to two thirds of an
    // engine scan for the 70 MB of a million rows. Prepared in the program's idle time, the
    // chunks let the first fill run as fast as the next ones. False when none was added:
    // the store holds that many, or memory cannot be had.
    bool PrepareChunk();
    // Bytes the store holds: the rows' chunks, offset pages and their lists, and the chunks
    // kept by Clear.
    std::size_t BytesHeld() const;

    // The layout's limits, for the tests that probe its edges. A cell of kLongCell bytes or
    // more carries its length in 4 bytes before its text instead of in its length byte;
    // rows come in blocks of kRowsPerBlock, one offset each, kBlocksPerPage offsets a page;
    // chunks hold kChunkBytes unless one row needs more, and Clear keeps kSpareChunks of
    // those at most: 64 MiB, about 3 percent of a 32-bit program's 2 GB, which the engine
    // and the rest of the program cannot have until the rows come.
    // A chunk, and a page, is 1 MiB less one page: a block that large is a mapping of its
    // own in the system's heap, the size asked for plus a header rounded up to whole pages
    // and, on Windows, to the 64 KiB steps of the address space. So it takes exactly 1 MiB,
    // where a block of 1 MiB would take 1 MiB and 64 KiB and leave holes between the blocks.
    // Beyond them a growing grid takes a few bytes per chunk from the heap's small blocks,
    // which can grow only into holes of a few MiB: a 32-bit address space full of chunks
    // has none left.
    static constexpr std::size_t kLongCell = 255;
    static constexpr int kRowsPerBlock = 16;
    static constexpr std::size_t kChunkBytes = (std::size_t{1} << 20) - 4096;
    static constexpr std::size_t kBlocksPerPage = kChunkBytes / sizeof(std::uint32_t);
    static constexpr std::size_t kSpareChunks = 64;

  private:
    // A run of whole rows, back to back; see cell_store.cpp.
    struct Chunk {
        ~Chunk();
        std::unique_ptr<unsigned char[]> bytes;
        std::size_t capacity = 0;
        std::size_t used = 0;
        int firstRow = 0;  // rows firstRow .. (next chunk's firstRow - 1) lie here
    };
    struct PageDelete {
        void operator()(std::uint32_t* page) const;
    };
    // Where a row starts: its chunk and its offset in it.
    struct RowPlace {
        std::size_t chunk;
        std::size_t start;
    };

    std::size_t ChunkIndexOfRow(int row) const;
    int EndRowOfChunk(std::size_t index) const;
    RowPlace PlaceOfRow(int row) const;
    // Offset just past the row that starts at `start` in `bytes`.
    std::size_t RowEnd(const unsigned char* bytes, std::size_t start) const;
    // Calls visit(bytes, start) for each of the rows first to last (rows held) in order: the
    // row's chunk and its offset there. `visit` answers the offset just past the row.
    template <class Visit>
    void WalkRows(int first, int last, Visit visit) const;
    std::uint32_t& BlockOffset(std::size_t block) const;

    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::unique_ptr<Chunk>> chunks_;
    std::vector<std::unique_ptr<std::uint32_t[], PageDelete>> offsetPages_;

    // Where the last read stopped: its row, that row's place, and the offset of the cell
    // `cursorColumn_` in the row's chunk. Rows never move, so it stays right until Clear.
    mutable int cursorRow_ = -1;
    mutable RowPlace cursorPlace_{0, 0};
    mutable int cursorColumn_ = 0;
    mutable std::size_t cursorCell_ = 0;
    mutable std::size_t lastChunk_ = 0;  // chunk of the last row looked up

    // WidestCellWidth's answers for all columns, valid for that table and the first
    // widestRows_ rows (-1: none measured).
    mutable std::vector<int> widest_;
    mutable const int* widestTable_ = nullptr;
    mutable int widestRows_ = -1;

    // Kept by Clear, of kChunkBytes each; after the fields that reading uses.
    std::vector<std::unique_ptr<Chunk>> spareChunks_;
};

// Defined here, so that only the programs that ask (the tests and benchmarks) carry it.
inline std::size_t CellStore::BytesHeld() const {
    std::size_t bytes = (chunks_.capacity() + spareChunks_.capacity()) * sizeof(chunks_[0]) +
                        offsetPages_.capacity() * sizeof(offsetPages_[0]);
    for (const auto& chunk : chunks_) bytes += sizeof(Chunk) + chunk->capacity;
    for (const auto& chunk : spareChunks_) bytes += sizeof(Chunk) + chunk->capacity;
    bytes += offsetPages_.size() * kBlocksPerPage * sizeof(std::uint32_t);
    return bytes;
}

}  // namespace gui
