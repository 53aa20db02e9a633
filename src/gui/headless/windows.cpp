// Headless windows, fonts and images: top-level windows on a fixed 1024 x 768 screen with
// the fixed frame of a window that has a caption but no sizing border.
#include <algorithm>

#include "gui/event_queue.h"
#include "gui/headless/model.h"
#include "gui/shortcut_table.h"

namespace gui {

using namespace headless;

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kFrame = 3;     // fixed (dialog) frame on each side
constexpr int kCaption = 23;  // title bar below the top frame

std::uint32_t ReadLittle(const unsigned char* p, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
    return value;
}

}  // namespace

bool InitToolkit() {
    // A new run of the program has seen no dialog yet; answers queued for it stay.
    State().lastOpen = {};
    State().lastSave = {};
    return true;
}

void ReleaseAll() {
    Model& m = State();
    m.windows.clear();
    m.gadgets.clear();
    m.lastFound = nullptr;
    m.zOrder.clear();
    m.activeWindow = 0;
    m.fonts.clear();
    m.images.clear();
    m.trayIcons.clear();
    m.input.clear();
    m.delayedInput.clear();
    m.openAnswers.clear();
    m.saveAnswers.clear();
    m.clipboardHeld = false;
    m.clipboardMemoryLimit = UINT64_MAX;
    m.clipboardRefuses = false;
    m.trayAvailable = true;
    m.failNextWindow = false;
    m.gadgetTextFailure = nullptr;
    ProgramEvents().Clear();
    Shortcuts().Clear();
}

WindowHandle OpenWindow(int window, int clientWidth, int clientHeight, const std::string& title) {
    Model& m = State();
    DestroyWindow(window);
    if (m.failNextWindow || clientWidth < 0 || clientHeight < 0) {
        m.failNextWindow = false;
        return 0;
    }
    Window w;
    w.number = window;
    w.title = title;
    const int outerWidth = std::min(clientWidth + 2 * kFrame, kScreenWidth);
    const int outerHeight = std::min(clientHeight + 2 * kFrame + kCaption, kScreenHeight);
    w.outer = Rect{(kScreenWidth - outerWidth) / 2, (kScreenHeight - outerHeight) / 2, outerWidth,
                   outerHeight};
    w.client = Rect{w.outer.x + kFrame, w.outer.y + kFrame + kCaption,
                    std::max(outerWidth - 2 * kFrame, 0),
                    std::max(outerHeight - 2 * kFrame - kCaption, 0)};
    m.windows[window] = std::move(w);
    return HandleOf(window);
}

void ShowAppWindow(int window) {
    Window* w = WindowAt(window);
    if (w == nullptr) return;
    w->visible = true;
    ActivateWindow(window);
}

void CloseAppWindow(int window) {
    DestroyWindow(window);
}

void SetWindowTitle(int window, const std::string& title) {
    if (Window* w = WindowAt(window)) w->title = title;
}

bool IsWindowMinimised(int window) {
    const Window* w = WindowAt(window);
    return w != nullptr && w->minimised;
}

void HideWindow(int window) {
    Window* w = WindowAt(window);
    if (w == nullptr) return;
    w->visible = false;
    PassActivationOn(window);
}

void RestoreWindow(int window) {
    Window* w = WindowAt(window);
    if (w == nullptr) return;
    w->visible = true;
    w->minimised = false;
    ActivateWindow(window);
}

bool LoadFont(int font, const std::string& face, int points) {
    State().fonts.erase(font);
    if (face.empty() || points <= 0) return false;
    State().fonts[font] = Font{face, points};
    return true;
}

// Accepts what the program embeds: an icon file with one 16 x 16 image whose directory
// entry, bitmap header and sizes agree with each other and with the data's length.
bool DecodeIcon(int image, const unsigned char* data, std::size_t size) {
    constexpr std::size_t kFileHeader = 6, kEntry = 16, kBitmapHeader = 40;
    if (data == nullptr || size < kFileHeader + kEntry + kBitmapHeader) return false;
    if (ReadLittle(data, 2) != 0 || ReadLittle(data + 2, 2) != 1 || ReadLittle(data + 4, 2) != 1) {
        return false;
    }
    const unsigned char* entry = data + kFileHeader;
    const int width = entry[0] == 0 ? 256 : entry[0];
    const int height = entry[1] == 0 ? 256 : entry[1];
    const std::uint32_t bytes = ReadLittle(entry + 8, 4);
    const std::uint32_t offset = ReadLittle(entry + 12, 4);
    if (width != 16 || height != 16) return false;
    if (offset < kFileHeader + kEntry || offset > size || bytes > size - offset) return false;
    if (bytes < kBitmapHeader) return false;
    const unsigned char* bitmap = data + offset;
    const std::uint32_t headerSize = ReadLittle(bitmap, 4);
    const std::uint32_t bitmapWidth = ReadLittle(bitmap + 4, 4);
    const std::uint32_t bitmapHeight = ReadLittle(bitmap + 8, 4);
    const std::uint32_t bitsPerPixel = ReadLittle(bitmap + 14, 2);
    if (headerSize != kBitmapHeader || bitmapWidth != 16 || bitmapHeight != 32) return false;
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 24 &&
        bitsPerPixel != 32) {
        return false;
    }
    // Colour rows and mask rows are padded to 4 bytes; a palette precedes low depths.
    const std::size_t colourRow = ((16 * bitsPerPixel + 31) / 32) * 4;
    const std::size_t maskRow = 4;
    const std::size_t palette = bitsPerPixel <= 8 ? (std::size_t{1} << bitsPerPixel) * 4 : 0;
    if (kBitmapHeader + palette + 16 * colourRow + 16 * maskRow != bytes) return false;
    State().images[image] = width;
    return true;
}

}  // namespace gui
