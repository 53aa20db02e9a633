// Width of a text in pixels from a table of 256 per-byte advance widths, the way a grid
// sizes a column to its widest cell. Shared by both backends; inline because fitting a
// column sums the widths of every one of its cells.
#pragma once

#include <string_view>

namespace gui {

// The texts are 8-bit ANSI: one byte per character.
inline int TextWidth(const int* charWidths256, std::string_view text) {
    int width = 0;
    for (const char c : text) width += charWidths256[static_cast<unsigned char>(c)];
    return width;
}

}  // namespace gui
