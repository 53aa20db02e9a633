// The dump's characters and its write buffer: values across the buffer's edge and values
// larger than the buffer come out whole, each delimiter inside doubled.
#include <gtest/gtest.h>

#include <string>

#include "../support/temp_dir.h"
#include "sys/sys.h"
#include "tools/dump_format.h"

namespace {

TEST(DumpCharacters, AreThoseOfTheEntriesAndNoneForAnyOtherText) {
    EXPECT_EQ(DelimiterCharacter("Double quote"), '"');
    EXPECT_EQ(DelimiterCharacter("Single quote"), '\'');
    EXPECT_EQ(SeparatorCharacter("Space"), ' ');
    EXPECT_EQ(SeparatorCharacter("Tab"), '\t');
    EXPECT_EQ(SeparatorCharacter("Comma"), ',');
    EXPECT_EQ(SeparatorCharacter("Vertical Bar"), '|');
    EXPECT_EQ(DelimiterCharacter(""), 0);
    EXPECT_EQ(SeparatorCharacter(""), 0);
    EXPECT_EQ(DelimiterCharacter("Comma"), 0);
    EXPECT_EQ(SeparatorCharacter("comma"), 0);
}

// The expected bytes of one value, built the plain way.
std::string Quoted(const std::string& value, char delimiter) {
    std::string out(1, delimiter);
    for (const char byte : value) {
        out += byte;
        if (byte == delimiter) out += delimiter;
    }
    return out + delimiter;
}

TEST(DumpBuffer, WritesSmallAndHugeValuesWholeAcrossItsEdge) {
    TempDir dir;
    const std::string path = dir.File("dump.txt");
    std::string huge;
    for (int i = 0; huge.size() < 3 * DumpBuffer::Capacity; ++i) huge += i % 7 == 0 ? "'" : "ab";
    const std::string small = "it's";
    std::string expected;
    {
        sys::File file = sys::File::Open(path, sys::File::Mode::CreateAlways);
        ASSERT_TRUE(file.IsOpen());
        DumpBuffer buffer(file);
        for (int i = 0; i < 20000; ++i) {  // well past one buffer
            buffer.PutValue(small, '\'');
            buffer.Put(',');
            expected += Quoted(small, '\'') + ",";
            if (i % 5000 == 0) {
                buffer.PutValue(huge, '\'');
                buffer.PutLineEnd();
                expected += Quoted(huge, '\'') + "\r\n";
            }
        }
        buffer.PutValue("", '"');
        expected += "\"\"";
        EXPECT_TRUE(buffer.Flush());
        EXPECT_FALSE(buffer.Failed());
    }
    EXPECT_EQ(ReadFileBytes(path), expected);
}

}  // namespace
