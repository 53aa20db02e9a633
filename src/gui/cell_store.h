// The compact cell store behind the result grid: all cell texts of all rows in one byte
// arena plus one 32-bit offset per cell; no heap block per cell. Appending a row is O(1)
// amortised and never copies earlier rows (arena and offsets grow in chunks, not by
// reallocating the whole). Cell colours, selection and check marks live beside it, sparse.
// Shared by both backends; the Win32 grid is a virtual list view reading from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace gui {

class CellStore {
  public:
    // Sets the number of cells per row for the rows that follow; clears the rows.
    void Reset(int columns);
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    // Appends one row of `count` texts (fewer than Columns(): the rest are empty; more:
    // the extra ones are dropped). False, with nothing appended, when memory runs out, and
    // already when growing would leave the rest of the process less than 64 MiB: a full
    // grid must leave room to paint, fit its columns, copy, search and run the next query.
    bool AppendRow(const std::string_view* cells, int count);
    std::string_view Cell(int row, int column) const;  // empty when out of range
    // Pixel width of the widest cell of the column, each cell measured as the sum of the
    // widths of its shown bytes in a table of 256 (see ShownCellWidth); 0 when there are no
    // rows or no such column. The widths of all columns are measured together and kept until
    // the rows or the table change.
    int WidestCellWidth(int column, const int* charWidths256) const;
    void Clear();
    // Bytes held for the rows (arena and offsets), for the benchmark's budget.
    std::size_t BytesHeld() const;

    // Heap bytes that all cell stores of the process hold together in chunks and offset
    // blocks: the grids' share of the memory, wherever the backend keeps its stores.
    static std::size_t HeapBytesOfAllStores();
    // For tests that need memory to run out: growth that would take the stores together
    // past `bytes` fails as a failed allocation does. 0 lifts the limit. The program itself
    // never calls it.
    static void LimitHeapBytesOfAllStores(std::size_t bytes);

  private:
    int columns_ = 0;
    int rows_ = 0;
    // A run of whole rows' cell texts, back to back; see cell_store.cpp.
    struct Chunk {
        ~Chunk();
        std::unique_ptr<char[]> bytes;
        std::size_t capacity = 0;
        std::size_t used = 0;
        int firstRow = 0;  // rows firstRow .. (next chunk's firstRow - 1) lie here
    };
    std::size_t ChunkIndexOfRow(int row) const;
    mutable std::size_t lastChunk_ = 0;  // chunk of the last row looked up
    // WidestCellWidth's answers for all columns, valid for that table and number of rows.
    mutable std::vector<int> widest_;
    mutable const int* widestTable_ = nullptr;
    mutable int widestRows_ = -1;
    std::uint32_t Offset(std::size_t cell) const;
    std::vector<std::unique_ptr<Chunk>> chunks_;
    struct OffsetBlockDelete {
        void operator()(std::uint32_t* block) const;
    };
    std::vector<std::unique_ptr<std::uint32_t[], OffsetBlockDelete>> offsetBlocks_;
};

}  // namespace gui
