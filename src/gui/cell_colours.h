// The per-cell background colours of a grid, kept beside its cell store. Rows come in blocks
// with one 32-bit entry per cell, made when a cell of the block first gets a colour: painting
// every cell of a grid of millions costs one store per cell and no allocation per cell, and a
// grid that is never coloured costs nothing. Shared by both backends.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace gui {

class CellColours {
  public:
    // Every cell loses its colour.
    void Clear();
    // Gives the cell a colour (0x00BBGGRR). Negative rows or columns are ignored; so is the
    // colour when the memory for its block cannot be had.
    void Set(int row, int column, std::uint32_t colour);
    // Gives the first `count` cells of the row these colours, as Set does one by one.
    void SetRow(int row, const std::uint32_t* colours, int count);
    // The cell's colour, or -1 when it has none.
    std::int64_t Get(int row, int column) const;
    bool Empty() const { return !any_; }
    bool RowHasColours(int row) const;
    // A column comes in at `column`: the colours of it and of the columns right of it move
    // one to the right.
    void InsertColumn(int column);
    // The column goes with its colours; those of the columns right of it move one left.
    void RemoveColumn(int column);

  private:
    static constexpr int kRowsPerBlock = 1024;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;  // CLR_NONE: never a cell colour
    // Lays the blocks out anew with `stride` cells per row; old column c goes to
    // newColumn(c), or nowhere when that is negative.
    template <typename Map>
    void Relayout(int stride, Map newColumn);
    std::uint32_t* Block(int row) const;

    int stride_ = 0;  // cells per row in the blocks
    bool any_ = false;
    std::vector<std::unique_ptr<std::uint32_t[]>> blocks_;
};

}  // namespace gui
