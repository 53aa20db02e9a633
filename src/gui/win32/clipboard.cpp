// Placing text on the clipboard in the ANSI text format. The text is written once, straight
// into the movable memory the clipboard will own, and the clipboard is opened only when that
// memory is ready: other programs are not kept waiting while the text is written, and a text
// that cannot be had in memory leaves the clipboard as it was.
#include <cstdint>

#include "gui/win32/backend_state.h"

namespace gui {

ClipboardResult SetClipboardText(std::uint64_t length, const ClipboardFill& fill) {
    // With its closing NUL the text must fit in the address space (the 32-bit build).
    if (length >= SIZE_MAX) return ClipboardResult::NoMemory;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<SIZE_T>(length) + 1);
    if (!memory) return ClipboardResult::NoMemory;
    char* bytes = static_cast<char*>(GlobalLock(memory));
    if (!bytes) {
        GlobalFree(memory);
        return ClipboardResult::NoMemory;
    }
    bool filled = false;
    try {
        filled = fill(bytes);
    } catch (...) {  // a fill that throws gives the memory back
        GlobalUnlock(memory);
        GlobalFree(memory);
        throw;
    }
    if (!filled) {
        GlobalUnlock(memory);
        GlobalFree(memory);
        return ClipboardResult::Abandoned;
    }
    bytes[length] = '\0';
    GlobalUnlock(memory);
    if (!OpenClipboard(nullptr)) {
        GlobalFree(memory);
        return ClipboardResult::CannotOpen;
    }
    EmptyClipboard();
    const bool placed = SetClipboardData(CF_TEXT, memory) != nullptr;
    if (!placed) GlobalFree(memory);  // the clipboard owns it only once it was taken
    CloseClipboard();
    return placed ? ClipboardResult::Placed : ClipboardResult::Refused;
}

}  // namespace gui
