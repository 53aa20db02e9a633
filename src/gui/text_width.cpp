// Summing per-byte advance widths: the texts are 8-bit ANSI, one byte per character.
#include "gui/text_width.h"

namespace gui {

int TextWidth(const int* charWidths256, std::string_view text) {
    int width = 0;
    for (char c : text) width += charWidths256[static_cast<unsigned char>(c)];
    return width;
}

}  // namespace gui
