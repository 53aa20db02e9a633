// Per-cell colours in blocks of rows; see cell_colours.h.
#include "gui/cell_colours.h"

#include <algorithm>
#include <new>

namespace gui {

// The row width stride_ is kept, so blocks made afterwards start as wide as before.
void CellColours::Clear() {
    blocks_.clear();
    blocks_.shrink_to_fit();
    any_ = false;
}

// Null means that no cell of the row's block was ever given a colour. Row 2500 lies in block 2, at
// row 452 of it. Callers turn negative rows away first, since -5 / 1024 is 0 and would land in the
// first block.
std::uint32_t* CellColours::Block(int row) const {
    const std::size_t index = static_cast<std::size_t>(row / kRowsPerBlock);
    return index < blocks_.size() ? blocks_[index].get() : nullptr;
}

template <typename Map>
void CellColours::Relayout(int stride, Map newColumn) {
    // The new blocks are built aside and swapped in only at the end, so a failed allocation leaves
    // blocks_ and stride_ as they were.
    std::vector<std::unique_ptr<std::uint32_t[]>> fresh(blocks_.size());
    const std::size_t cells = static_cast<std::size_t>(kRowsPerBlock) * stride;
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
        // Blocks never made stay unmade, so uncoloured stretches of rows still cost nothing.
        if (!blocks_[b] || stride == 0) continue;
        fresh[b].reset(new std::uint32_t[cells]);
        // Columns that no old column maps to, such as an inserted one, must read as having no
        // colour.
        std::fill_n(fresh[b].get(), cells, kNone);
        for (int r = 0; r < kRowsPerBlock; ++r) {
            for (int c = 0; c < stride_; ++c) {
                const int to = newColumn(c);
                if (to >= 0 && to < stride)
                    fresh[b][static_cast<std::size_t>(r) * stride + to] =
                        blocks_[b][static_cast<std::size_t>(r) * stride_ + c];
            }
        }
    }
    blocks_ = std::move(fresh);
    stride_ = stride;
}

void CellColours::Set(int row, int column, std::uint32_t colour) {
    if (row < 0 || column < 0) return;
    try {
        // Widening rebuilds every block, because all of them share one stride; existing columns
        // keep their numbers.
        if (column >= stride_) Relayout(column + 1, [](int c) { return c; });
        const std::size_t index = static_cast<std::size_t>(row / kRowsPerBlock);
        if (index >= blocks_.size()) blocks_.resize(index + 1);
        if (!blocks_[index]) {
            const std::size_t cells = static_cast<std::size_t>(kRowsPerBlock) * stride_;
            blocks_[index].reset(new std::uint32_t[cells]);
            std::fill_n(blocks_[index].get(), cells, kNone);
        }
        blocks_[index][static_cast<std::size_t>(row % kRowsPerBlock) * stride_ + column] = colour;
        // Stays set until Clear, even if the colour stored was kNone, so it may be true with no
        // coloured cell left.
        any_ = true;
    } catch (const std::bad_alloc&) {
        // The cell keeps the colour it had: the grid draws as before.
    }
}

void CellColours::SetRow(int row, const std::uint32_t* colours, int count) {
    if (row < 0 || count <= 0) return;
    // Starting with the last cell widens the blocks once at most, where going left to right could
    // rebuild them for each column.
    Set(row, count - 1, colours[count - 1]);  // makes the block, wide enough for the row
    std::uint32_t* block = Block(row);
    if (!block || count > stride_) return;  // its memory could not be had
    std::copy_n(colours, count, block + static_cast<std::size_t>(row % kRowsPerBlock) * stride_);
}

std::int64_t CellColours::Get(int row, int column) const {
    if (row < 0 || column < 0 || column >= stride_) return -1;
    const std::uint32_t* block = Block(row);
    if (!block) return -1;
    const std::uint32_t colour =
        block[static_cast<std::size_t>(row % kRowsPerBlock) * stride_ + column];
    return colour == kNone ? -1 : static_cast<std::int64_t>(colour);
}

bool CellColours::RowHasColours(int row) const {
    if (row < 0) return false;
    const std::uint32_t* block = Block(row);
    if (!block) return false;
    const std::uint32_t* cells = block + static_cast<std::size_t>(row % kRowsPerBlock) * stride_;
    // A block covers 1024 rows, so its existence says nothing about this row; the row's own cells
    // have to be looked at.
    return std::any_of(cells, cells + stride_, [](std::uint32_t c) { return c != kNone; });
}

void CellColours::InsertColumn(int column) {
    // Columns from stride_ on hold no colours, so an insertion there has nothing to move.
    if (column < 0 || column >= stride_ || !any_) return;
    try {
        // Inserting at 1 with three columns sends 0, 1, 2 to 0, 2, 3 and leaves column 1 without
        // colour.
        Relayout(stride_ + 1, [column](int c) { return c < column ? c : c + 1; });
    } catch (const std::bad_alloc&) {
        Clear();  // better no colours than colours on the wrong columns
    }
}

void CellColours::RemoveColumn(int column) {
    if (column < 0 || column >= stride_ || !any_) return;
    // The only stored column goes, so the blocks are freed and Empty() holds again.
    if (stride_ == 1) {
        Clear();
        return;
    }
    try {
        // Removing column 1 of four sends 0, 1, 2, 3 to 0, -1, 1, 2; the -1 drops its colours.
        Relayout(stride_ - 1, [column](int c) {
            return c < column ? c : c == column ? -1 : c - 1;
        });
    } catch (const std::bad_alloc&) {
        Clear();
    }
}

}  // namespace gui
