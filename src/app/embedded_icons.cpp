// The program's three icons, drawn below as pixel art and turned into icon files while
// compiling, so that no binary blob has to be kept in the sources.
#include "app/embedded_icons.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "base/ids.h"
#include "gui/gui.h"

namespace {

constexpr int Side = 16;
using PixelArt = std::array<std::string_view, Side>;  // top row first
using IconFile = std::array<unsigned char, IconFileSize>;

// Layout of the file: icon header, directory entry, bitmap header, colour rows, mask rows.
constexpr std::size_t DirectoryEntryAt = 6;
constexpr std::size_t BitmapHeaderAt = 22;
constexpr std::size_t BitmapHeaderSize = 40;
constexpr std::size_t ColourAt = BitmapHeaderAt + BitmapHeaderSize;
constexpr std::size_t ColourSize = Side * Side * 4;
constexpr std::size_t MaskAt = ColourAt + ColourSize;
constexpr std::size_t MaskRowSize = 4;  // 16 bits, padded to 4 bytes
static_assert(MaskAt + Side * MaskRowSize == IconFileSize);

// '.' is transparent; every other letter an opaque colour, 0xRRGGBB.
constexpr bool IsTransparent(char c) {
    return c == '.';
}
constexpr std::uint32_t Rgb(char c) {
    // clang-format off
    switch (c) {
        case 'K': return 0x202020;  // outline
        case 'W': return 0xFFFFFF;
        case 'D': return 0x0F326E;  // dark blue
        case 'B': return 0x1E64C8;  // blue
        case 'L': return 0x78AAEB;  // light blue
        case 'g': return 0x1E8C3C;  // green
        case 'R': return 0xC8281E;  // red
        default: return 0x1000000;  // not a colour of the palette
    }
    // clang-format on
}

consteval bool IsValidArt(const PixelArt& art) {
    for (std::string_view row : art) {
        if (row.size() != Side) return false;
        for (char c : row)
            if (!IsTransparent(c) && Rgb(c) > 0xFFFFFF) return false;
    }
    return true;
}

constexpr IconFile MakeIconFile(const PixelArt& art) {
    IconFile file{};
    auto put16 = [&file](std::size_t at, std::uint32_t value) {
        file[at] = static_cast<unsigned char>(value);
        file[at + 1] = static_cast<unsigned char>(value >> 8);
    };
    auto put32 = [&](std::size_t at, std::uint32_t value) {
        put16(at, value & 0xFFFF);
        put16(at + 2, value >> 16);
    };
    // Icon header: reserved, type 1 (icon), one image.
    put16(2, 1);
    put16(4, 1);
    // Directory entry: 16 x 16, no palette, 1 plane, 32 bits, data size and offset.
    file[DirectoryEntryAt] = Side;
    file[DirectoryEntryAt + 1] = Side;
    put16(DirectoryEntryAt + 4, 1);
    put16(DirectoryEntryAt + 6, 32);
    put32(DirectoryEntryAt + 8, IconFileSize - BitmapHeaderAt);
    put32(DirectoryEntryAt + 12, BitmapHeaderAt);
    // Bitmap header: the height counts colour and mask together; uncompressed.
    put32(BitmapHeaderAt, BitmapHeaderSize);
    put32(BitmapHeaderAt + 4, Side);
    put32(BitmapHeaderAt + 8, 2 * Side);
    put16(BitmapHeaderAt + 12, 1);
    put16(BitmapHeaderAt + 14, 32);
    put32(BitmapHeaderAt + 20, IconFileSize - ColourAt);
    // Rows are stored bottom-up; colour as B, G, R, alpha; mask bit set = transparent.
    for (int y = 0; y < Side; ++y) {
        std::string_view row = art[Side - 1 - y];
        for (int x = 0; x < Side; ++x) {
            const char c = row[x];
            const std::size_t pixel = ColourAt + static_cast<std::size_t>(y * Side + x) * 4;
            if (IsTransparent(c)) {
                file[MaskAt + y * MaskRowSize + x / 8] |=
                    static_cast<unsigned char>(0x80 >> (x % 8));
                continue;
            }
            const std::uint32_t rgb = Rgb(c);
            file[pixel] = static_cast<unsigned char>(rgb);
            file[pixel + 1] = static_cast<unsigned char>(rgb >> 8);
            file[pixel + 2] = static_cast<unsigned char>(rgb >> 16);
            file[pixel + 3] = 0xFF;
        }
    }
    return file;
}

// clang-format off
// A database drum: the program's sign in the tray.
constexpr PixelArt TrayArt = {
    "................",
    "...DDDDDDDDDD...",
    "..DLLLLLLLLLLD..",
    "..DBLLLLLLLLBD..",
    "..DBBBBBBBBBBD..",
    "..DBBBBBBBBBBD..",
    "..DLBBBBBBBBLD..",
    "..DBLLLLLLLLBD..",
    "..DBBBBBBBBBBD..",
    "..DBBBBBBBBBBD..",
    "..DLBBBBBBBBLD..",
    "..DBLLLLLLLLBD..",
    "..DBBBBBBBBBBD..",
    "..DBBBBBBBBBBD..",
    "...DDDDDDDDDD...",
    "................",
};

// A white "i" on a blue disc: first content of the message field.
constexpr PixelArt InfoArt = {
    "................",
    ".....DDDDDD.....",
    "...DDBBBBBBDD...",
    "..DBBBBWWBBBBD..",
    "..DBBBBWWBBBBD..",
    ".DBBBBBBBBBBBBD.",
    ".DBBBBWWWBBBBBD.",
    ".DBBBBBWWBBBBBD.",
    ".DBBBBBWWBBBBBD.",
    ".DBBBBBWWBBBBBD.",
    ".DBBBBBWWBBBBBD.",
    "..DBBBBWWBBBBD..",
    "..DBBBWWWWBBBD..",
    "...DDBBBBBBDD...",
    ".....DDDDDD.....",
    "................",
};

// Four tally strokes crossed by a fifth: first content of the count field.
constexpr PixelArt CountArt = {
    "................",
    "................",
    "..gg.gg.gg.gg...",
    "..gg.gg.gg.gg.RR",
    "..gg.gg.gg.gRR..",
    "..gg.gg.gg.RR...",
    "..gg.gg.gRRgg...",
    "..gg.ggRRg.gg...",
    "..gg.gRRgg.gg...",
    "..ggRRg.gg.gg...",
    "..RR.gg.gg.gg...",
    ".RRg.gg.gg.gg...",
    "RRgg.gg.gg.gg...",
    "..gg.gg.gg.gg...",
    "................",
    "................",
};

// clang-format on

static_assert(IsValidArt(TrayArt) && IsValidArt(InfoArt) && IsValidArt(CountArt));

constexpr IconFile TrayIconFile = MakeIconFile(TrayArt);
constexpr IconFile InfoIconFile = MakeIconFile(InfoArt);
constexpr IconFile CountIconFile = MakeIconFile(CountArt);

}  // namespace

std::span<const unsigned char> EmbeddedIconFile(int image) {
    switch (image) {
        case TrayImage:
            return TrayIconFile;
        case InfoImage:
            return InfoIconFile;
        case CountImage:
            return CountIconFile;
        default:
            return {};
    }
}

void DecodeEmbeddedImages() {
    for (int image : {TrayImage, InfoImage, CountImage}) {
        const std::span<const unsigned char> file = EmbeddedIconFile(image);
        gui::DecodeIcon(image, file.data(), file.size());
    }
}
