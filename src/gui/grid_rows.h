// The rows a result grid shows, for both backends: a cell store, and the store column that
// each shown column reads. Columns may be removed and inserted while rows are held: a
// removed column's cells stay in the store unread, and an inserted column shows empty cells
// for the rows already there. Before the next row is appended, the store is brought to one
// cell per shown column, its rows copied into that layout once; so a fill, which appends
// row after row to unchanged columns, pays nothing per row for the columns' history.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "gui/cell_store.h"

namespace gui {

class GridRows {
  public:
    // Forgets the rows (see CellStore::Clear) and shows `columns` columns.
    void Reset(int columns);
    void Clear() { Reset(Columns()); }  // forgets the rows; the columns stay
    int Columns() const { return static_cast<int>(sources_.size()); }
    int Rows() const { return store_.Rows(); }
    void RemoveColumn(int column);  // nothing when there is no such column
    // Inserts an empty column before `column`, at the end when `column` is past it.
    void InsertColumn(int column);
    // Appends one row, a cell per shown column (see CellStore::AppendRow). False, with the
    // rows and columns as they were, when memory runs out.
    bool AppendRow(const std::string_view* cells, int count);
    // Empty when out of range. A column without a source reads the store's column -1, which
    // is out of its range too. Inline: a search or a copy reads every cell through here.
    std::string_view Cell(int row, int column) const { return store_.Cell(row, Source(column)); }
    // The first `count` shown cells of the row, as Cell gives them (see CellStore::RowCells).
    void RowCells(int row, std::string_view* cells, int count) const;
    // The bytes of the first `count` shown cells' texts of the rows first to last, as RowCells
    // gives them (see CellStore::TextBytes).
    std::uint64_t TextBytes(int first, int last, int count) const;
    // The widest cell of a shown column (see CellStore::WidestCellWidth); 0 for an inserted one.
    int WidestCellWidth(int column, const int* charWidths256) const {
        return store_.WidestCellWidth(Source(column), charWidths256);
    }
    // Makes ready one more piece of the memory the next rows take (see CellStore::PrepareChunk).
    bool PrepareRows() { return store_.PrepareChunk(); }
    // See CellStore::MeasureNewRows.
    void MeasureNewRows(const int* charWidths256) const { store_.MeasureNewRows(charWidths256); }

  private:
    // The store column of a shown column: -1 when it has none (inserted, or out of range).
    int Source(int column) const {
        return column >= 0 && column < Columns() ? sources_[static_cast<std::size_t>(column)] : -1;
    }
    // Copies the rows into one cell per shown column, in their order. False, with nothing
    // changed, when memory runs out.
    bool AlignStore();

    std::vector<int> sources_;
    bool aligned_ = true;  // sources_[c] == c for every shown column c, one per store column
    CellStore store_;
};

}  // namespace gui
