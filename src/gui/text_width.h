// Width of a text in pixels from a table of 256 per-byte advance widths, the way a grid
// sizes a column to its widest cell. Shared by both backends.
#pragma once

#include <string_view>

namespace gui {

int TextWidth(const int* charWidths256, std::string_view text);

}  // namespace gui
