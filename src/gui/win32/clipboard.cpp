// Placing text on the clipboard in the ANSI text format.
#include <cstring>

#include "gui/win32/backend_state.h"

namespace gui {

ClipboardResult SetClipboardText(const std::string& text) {
    if (!OpenClipboard(nullptr)) return ClipboardResult::CannotOpen;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1);
    if (!memory) {
        CloseClipboard();
        return ClipboardResult::NoMemory;
    }
    EmptyClipboard();
    if (void* bytes = GlobalLock(memory)) {
        std::memcpy(bytes, text.c_str(), text.size() + 1);
        GlobalUnlock(memory);
    }
    if (!SetClipboardData(CF_TEXT, memory)) GlobalFree(memory);
    CloseClipboard();
    return ClipboardResult::Placed;
}

}  // namespace gui
