// Fonts by face and point size, and 16x16 icons decoded from complete icon files in
// memory.
#include <vector>

#include "gui/win32/backend_state.h"

namespace gui {

using namespace win32;

namespace {

std::uint32_t ReadLittleEndian(const unsigned char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

void DeleteFont(int font) {
    auto& fonts = State().fonts;
    auto found = fonts.find(font);
    if (found == fonts.end()) return;
    State().fontMeasures.erase(found->second);
    DeleteObject(found->second);
    fonts.erase(found);
}

}  // namespace

bool LoadFont(int font, const std::string& face, int points) {
    HDC screen = GetDC(nullptr);
    const int height = -MulDiv(points, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    HFONT handle = CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                               DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    if (!handle) return false;
    DeleteFont(font);
    State().fonts[font] = handle;
    return true;
}

// The icon file: a 6-byte header (reserved 0, type 1, image count), then 16-byte directory
// entries whose last two fields are the image's size and offset in the file.
bool DecodeIcon(int image, const unsigned char* data, std::size_t size) {
    if (!data || size < 22) return false;
    if (ReadLittleEndian(data, 2) != 0 || ReadLittleEndian(data + 2, 2) != 1 ||
        ReadLittleEndian(data + 4, 2) < 1)
        return false;
    const std::uint32_t bytes = ReadLittleEndian(data + 6 + 8, 4);
    const std::uint32_t offset = ReadLittleEndian(data + 6 + 12, 4);
    if (bytes == 0 || offset > size || bytes > size - offset) return false;
    // The system may write to the resource it is given; it gets its own copy.
    std::vector<BYTE> resource(data + offset, data + offset + bytes);
    HICON icon =
        CreateIconFromResourceEx(resource.data(), bytes, TRUE, 0x00030000, 16, 16, LR_DEFAULTCOLOR);
    if (!icon) return false;
    auto& images = State().images;
    if (auto found = images.find(image); found != images.end()) DestroyIcon(found->second);
    images[image] = icon;
    return true;
}

}  // namespace gui
