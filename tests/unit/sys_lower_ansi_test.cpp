// ANSI lower-casing by the Windows-1252 rule of CharLowerA.
#include <gtest/gtest.h>

#include <string>

#include "sys/sys.h"

namespace {

// Checks the lower-case table and the in-place conversion against the same expected bytes, so that
// the two cannot drift apart. The cases take letters and their neighbours from each range, and the
// last test counts the changes over all 256 bytes to catch any that the cases miss.
struct LowerCase {
    const char* name;
    unsigned char from, to;
};

class AnsiLower : public ::testing::TestWithParam<LowerCase> {};

TEST_P(AnsiLower, TableAndInPlaceAgree) {
    const LowerCase& c = GetParam();
    EXPECT_EQ(sys::AnsiLowerTable()[c.from], c.to);
    // Built by count, so the zero byte is a real character of the text and not its end.
    std::string text(1, static_cast<char>(c.from));
    sys::LowerAnsi(text);
    // Plain char may be signed, and E0 would then compare as -32 instead of 224.
    EXPECT_EQ(static_cast<unsigned char>(text[0]), c.to);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Bytes, AnsiLower,
    ::testing::Values(
        LowerCase{"CapitalA",        'A',  'a'},
        LowerCase{"CapitalZ",        'Z',  'z'},
        LowerCase{"SmallA",          'a',  'a'},
        LowerCase{"At",              '@',  '@'},
        LowerCase{"Bracket",         '[',  '['},
        LowerCase{"AGrave",          0xC0, 0xE0},
        LowerCase{"Thorn",           0xDE, 0xFE},
        LowerCase{"Times",           0xD7, 0xD7},
        LowerCase{"SharpS",          0xDF, 0xDF},
        LowerCase{"SCaron",          0x8A, 0x9A},
        LowerCase{"OELigature",      0x8C, 0x9C},
        LowerCase{"ZCaron",          0x8E, 0x9E},
        LowerCase{"YDiaeresis",      0x9F, 0xFF},
        LowerCase{"SmallYDiaeresis", 0xFF, 0xFF},
        LowerCase{"Degree",          0xB0, 0xB0},
        LowerCase{"Nul",             0x00, 0x00}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(AnsiLowerWhole, OnlyCapitalsChange) {
    int changed = 0;
    for (int b = 0; b < 256; ++b) changed += sys::AnsiLowerTable()[b] != b;
    // A to Z give 26; C0 to DE are 31 bytes less the multiplication sign D7, so 30; the last 4 are
    // 8A, 8C, 8E and 9F.
    EXPECT_EQ(changed, 26 + 30 + 4);
    std::string text = "SELECT \xC4pfel FROM T\xDF";
    sys::LowerAnsi(text);
    EXPECT_EQ(text, "select \xE4pfel from t\xDF");
}

}  // namespace
