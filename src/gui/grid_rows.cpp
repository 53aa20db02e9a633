// A grid's rows under changing columns; see grid_rows.h.
#include "gui/grid_rows.h"

#include <algorithm>
#include <cstddef>
#include <new>

namespace gui {

// Columns are edited in a map from shown to store columns, leaving the stored cells in place.
// While the map is the identity, reads go to the store in bulk; otherwise they resolve cell by
// cell through Cell. Appending needs the identity, so the first append after a column change
// rebuilds the store.
void GridRows::Reset(int columns) {
    store_.Reset(columns);
    sources_.resize(static_cast<std::size_t>(store_.Columns()));
    for (std::size_t column = 0; column < sources_.size(); ++column)
        sources_[column] = static_cast<int>(column);
    aligned_ = true;
}

void GridRows::RemoveColumn(int column) {
    if (column < 0 || column >= Columns()) return;
    sources_.erase(sources_.begin() + column);
    // Removing column 1 of sources 0 1 2 leaves 0 2, so shown column 1 now reads store column 2.
    aligned_ = false;
}

void GridRows::InsertColumn(int column) {
    column = std::clamp(column, 0, Columns());
    sources_.insert(sources_.begin() + column, -1);
    aligned_ = false;
}

bool GridRows::AppendRow(const std::string_view* cells, int count) {
    return (aligned_ || AlignStore()) && store_.AppendRow(cells, count);
}

void GridRows::RowCells(int row, std::string_view* cells, int count) const {
    if (aligned_) {
        store_.RowCells(row, cells, std::min(count, Columns()));
        // With 3 columns and a count of 5, cells 3 and 4 are emptied here, so the caller finds no
        // stale views.
        for (int column = std::max(Columns(), 0); column < count; ++column) cells[column] = {};
        return;
    }
    for (int column = 0; column < count; ++column) cells[column] = Cell(row, column);
}

std::uint64_t GridRows::TextBytes(int first, int last, int count) const {
    if (aligned_) return store_.TextBytes(first, last, std::min(count, Columns()));
    // The store's own sum would include removed columns still held there.
    std::uint64_t total = 0;
    for (int row = std::max(first, 0); row <= std::min(last, Rows() - 1); ++row)
        for (int column = 0; column < count; ++column) total += Cell(row, column).size();
    return total;
}

bool GridRows::AlignStore() {
    const int shown = Columns();
    if (store_.Rows() == 0) {
        store_.Reset(shown);
    } else {
        CellStore realigned;
        realigned.Reset(shown);
        try {
            std::vector<std::string_view> cells(sources_.size());
            for (int row = 0; row < store_.Rows(); ++row) {
                for (int column = 0; column < shown; ++column)
                    cells[static_cast<std::size_t>(column)] = Cell(row, column);
                // Returning here drops only the partial copy; store_ and sources_ are still
                // untouched.
                if (!realigned.AppendRow(cells.data(), shown)) return false;
            }
        } catch (const std::bad_alloc&) {
            return false;
        }
        store_ = std::move(realigned);
    }
    // The map changes only after the copy, because Cell reads the old rows through it.
    for (int column = 0; column < shown; ++column)
        sources_[static_cast<std::size_t>(column)] = column;
    aligned_ = true;
    return true;
}

}  // namespace gui
