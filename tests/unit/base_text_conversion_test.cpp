// The two text conversions between the program's 8-bit text and UTF-8, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "base/text_conversion.h"

namespace {

// Drives both conversions from tables of input and exact output, then joins them in a round trip
// over all byte values. Input and output are std::string because a zero byte may stand inside
// them; such a value needs an explicit length, as a plain literal would be cut at the zero.
struct ConversionCase {
    const char* name;
    std::string input;
    std::string expected;
};

// gtest finds this by the argument's namespace and uses it to show a case in its messages, so the
// name appears instead of raw bytes. It must stay in the namespace of ConversionCase.
void PrintTo(const ConversionCase& c, std::ostream* out) {
    *out << c.name;
}

std::string CaseName(const testing::TestParamInfo<ConversionCase>& info) {
    return info.param.name;
}

class DbLatin1ToUtf8 : public testing::TestWithParam<ConversionCase> {};

TEST_P(DbLatin1ToUtf8, Converts) {
    EXPECT_EQ(Latin1ToUtf8(GetParam().input), GetParam().expected);
}

// Bytes below 0x80 stay as they are; the others become two bytes, the top two bits in the first
// and the low six in the second: 0xE9 gives 0xC0 + 3 = 0xC3 and 0x80 + 0x29 = 0xA9.
INSTANTIATE_TEST_SUITE_P(Cases, DbLatin1ToUtf8,
                         testing::Values(ConversionCase{"Ascii", "Select 1", "Select 1"},
                                         ConversionCase{"ZeroByteCopied", std::string("a\0b", 3),
                                                        std::string("a\0b", 3)},
                                         ConversionCase{"Byte7F", "\x7F", "\x7F"},
                                         ConversionCase{"Byte80IsNotWindows1252", "\x80",
                                                        "\xC2\x80"},
                                         ConversionCase{"ByteBF", "\xBF", "\xC2\xBF"},
                                         ConversionCase{"ByteC0", "\xC0", "\xC3\x80"},
                                         ConversionCase{"ByteE9", "caf\xE9", "caf\xC3\xA9"},
                                         ConversionCase{"ByteFF", "\xFF", "\xC3\xBF"}),
                         CaseName);

class DbUtf8ToLatin1 : public testing::TestWithParam<ConversionCase> {};

TEST_P(DbUtf8ToLatin1, Converts) {
    EXPECT_EQ(Utf8ToLatin1(GetParam().input), GetParam().expected);
}

// A character above 255 gives one question mark, however many bytes it has. A lead byte with a
// wrong follower also gives one, and reading resumes at the byte that did not fit: E2 82 x gives
// "?x". A sequence cut off by the end of the text gives nothing, and stray continuation bytes and
// bytes from F8 up are dropped. Some literals are split because a hex escape would swallow a
// following letter from A to F.
INSTANTIATE_TEST_SUITE_P(
    Cases, DbUtf8ToLatin1,
    testing::Values(ConversionCase{"Ascii", "abc", "abc"},
                    ConversionCase{"TwoByteBelow256", "\xC3\xA9", "\xE9"},
                    ConversionCase{"TwoByteU0080", "\xC2\x80", "\x80"},
                    ConversionCase{"OverlongZeroGivesZeroByte", "\xC0\x80", std::string(1, '\0')},
                    ConversionCase{"TwoByteAbove255", "\xC4\x80", "?"},
                    ConversionCase{"TwoByteLeadWithoutContinuation",
                                   "\xC3"
                                   "A",
                                   "?A"},
                    ConversionCase{"TwoByteLeadAtEnd", "a\xC3", "a"},
                    ConversionCase{"ThreeByteEuro", "\xE2\x82\xAC", "?"},
                    ConversionCase{"ThreeByteSecondNotContinuation", "\xE2\x82x", "?x"},
                    ConversionCase{"ThreeByteFirstNotContinuation", "\xE2xy", "?xy"},
                    ConversionCase{"ThreeByteTooShort", "\xE2\x82", ""},
                    ConversionCase{"FourByte", "\xF0\x9F\x98\x80", "?"},
                    ConversionCase{"FourByteThirdNotContinuation",
                                   "\xF0\x9F\x98"
                                   "a",
                                   "?a"},
                    ConversionCase{"FourByteSecondNotContinuation",
                                   "\xF0\x9F"
                                   "ab",
                                   "?ab"},
                    ConversionCase{"FourByteFirstNotContinuation",
                                   "\xF0"
                                   "abc",
                                   "?abc"},
                    ConversionCase{"FourByteTooShort", "\xF0\x9F\x98", ""},
                    ConversionCase{"StrayContinuation",
                                   "a\x80"
                                   "b",
                                   "ab"},
                    ConversionCase{"ByteF8AndAbove",
                                   "\xF8\xFF"
                                   "z",
                                   "z"},
                    ConversionCase{"Mixed",
                                   "x\xC3\xA9\xE2\x82\xAC"
                                   "y",
                                   "x\xE9?y"}),
    CaseName);

TEST(DbTextConversion, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    // The counter is an int, because an unsigned char would wrap at 255 and the loop would never
    // end.
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(Utf8ToLatin1(Latin1ToUtf8(all)), all);
}

}  // namespace
