// The embedded icons are complete 16x16, 32-bit icon files of 1,150 bytes whose mask
// agrees with their alpha channel.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/embedded_icons.h"
#include "base/ids.h"

namespace {

// Checks each embedded icon file as raw bytes at fixed offsets: first the header fields, then
// every pixel's alpha against its mask bit. Fields are little-endian, so Word takes the lower byte
// first and Dword the lower Word first. Neither helper checks its range, so a caller must know
// that the file reaches past the field it reads.
std::uint32_t Word(std::span<const unsigned char> f, std::size_t at) {
    return f[at] | f[at + 1] << 8;
}
std::uint32_t Dword(std::span<const unsigned char> f, std::size_t at) {
    return Word(f, at) | Word(f, at + 2) << 16;
}

class EmbeddedIconTest : public ::testing::TestWithParam<int> {};

TEST_P(EmbeddedIconTest, HasTheHeadersOfA16By16IconFile) {
    const auto file = EmbeddedIconFile(GetParam());
    // ASSERT ends the test here, because the reads below index the span unchecked. The size is 6 +
    // 16 header bytes, 40 of bitmap header, 16 x 16 x 4 = 1,024 of pixels and 16 x 4 = 64 of mask.
    ASSERT_EQ(file.size(), 1150u);
    // Icon header: reserved, type 1, one image.
    EXPECT_EQ(Word(file, 0), 0u);
    EXPECT_EQ(Word(file, 2), 1u);
    EXPECT_EQ(Word(file, 4), 1u);
    // Directory entry.
    EXPECT_EQ(file[6], 16);
    EXPECT_EQ(file[7], 16);
    EXPECT_EQ(file[8], 0);
    EXPECT_EQ(file[9], 0);
    EXPECT_EQ(Word(file, 10), 1u);
    EXPECT_EQ(Word(file, 12), 32u);
    // 1,128 is what follows the two leading headers: 40 + 1,024 + 64. It starts at offset 6 + 16 =
    // 22.
    EXPECT_EQ(Dword(file, 14), 1128u);
    EXPECT_EQ(Dword(file, 18), 22u);
    // Bitmap header: 16 wide, 32 high (colour and mask), 1 plane, 32 bits, uncompressed.
    EXPECT_EQ(Dword(file, 22), 40u);
    EXPECT_EQ(Dword(file, 26), 16u);
    EXPECT_EQ(Dword(file, 30), 32u);
    EXPECT_EQ(Word(file, 34), 1u);
    EXPECT_EQ(Word(file, 36), 32u);
    EXPECT_EQ(Dword(file, 38), 0u);
}

TEST_P(EmbeddedIconTest, MaskBitIsSetExactlyWhereThePixelIsTransparent) {
    const auto file = EmbeddedIconFile(GetParam());
    ASSERT_EQ(file.size(), 1150u);
    int opaque = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Alpha is the last of a pixel's four bytes: x = 3, y = 2 is pixel 35, so its alpha is
            // at 62 + 140 + 3 = 205.
            const unsigned alpha = file[62 + (y * 16 + x) * 4 + 3];
            // The leftmost pixel has the highest bit: x = 10 is in byte 1 of its row, shifted
            // right by 5.
            const bool masked = (file[62 + 1024 + y * 4 + x / 8] >> (7 - x % 8)) & 1;
            EXPECT_TRUE(alpha == 0 || alpha == 255) << x << "," << y;
            EXPECT_EQ(masked, alpha == 0) << x << "," << y;
            if (alpha == 255) ++opaque;
        }
        // The padding bytes of each mask row stay clear.
        EXPECT_EQ(file[62 + 1024 + y * 4 + 2], 0);
        EXPECT_EQ(file[62 + 1024 + y * 4 + 3], 0);
    }
    EXPECT_GT(opaque, 40);  // something is drawn
}

INSTANTIATE_TEST_SUITE_P(Images, EmbeddedIconTest,
                         ::testing::Values(TrayImage, InfoImage, CountImage), [](const auto& info) {
                             // A further image needs a case of its own, since the default would
                             // name it Count again and gtest wants unique names.
                             switch (info.param) {
                                 case TrayImage:
                                     return std::string("Tray");
                                 case InfoImage:
                                     return std::string("Info");
                                 default:
                                     return std::string("Count");
                             }
                         });

TEST(EmbeddedIcons, AreThreeDifferentPictures) {
    const auto tray = EmbeddedIconFile(TrayImage);
    const auto info = EmbeddedIconFile(InfoImage);
    const auto count = EmbeddedIconFile(CountImage);
    EXPECT_FALSE(std::equal(tray.begin(), tray.end(), info.begin()));
    EXPECT_FALSE(std::equal(info.begin(), info.end(), count.begin()));
    EXPECT_TRUE(EmbeddedIconFile(3).empty());
}

}  // namespace
