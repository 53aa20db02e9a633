// Width of a text in pixels from a table of 256 per-byte advance widths, the way a grid
// sizes a column to its widest cell. Shared by both backends; inline because fitting a
// column measures every one of its cells.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace gui {

// A grid shows at most this many bytes of a cell: the list view asks for a cell's text with
// a buffer of 260 characters, its end mark included. Fitting measures no more than is shown,
// so a long value neither widens its column past what can be read nor costs a pass over all
// its bytes.
constexpr std::size_t kShownCellBytes = 259;

// The widest column a grid takes: the list view carries a column width in 16 signed bits.
constexpr int kMaxColumnWidth = 32767;

// The texts are 8-bit ANSI: one byte per character.
inline int TextWidth(const int* charWidths256, std::string_view text) {
    int width = 0;
    for (const char c : text) width += charWidths256[static_cast<unsigned char>(c)];
    return width;
}

// Width of what a grid shows of a cell.
inline int ShownCellWidth(const int* charWidths256, std::string_view cell) {
    return TextWidth(charWidths256, cell.substr(0, kShownCellBytes));
}

// A fitted column's width: the widest shown cell plus the list's padding, within what the
// list view takes.
inline int FittedColumnWidth(int widestCell, int padding) {
    return std::clamp(widestCell + padding, 0, kMaxColumnWidth);
}

}  // namespace gui
