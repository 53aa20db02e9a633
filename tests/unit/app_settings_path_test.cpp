// Where the settings file lives: the start-up directory followed by "Quillet.ini".
#include <gtest/gtest.h>

#include <string>

#include "app/startup.h"

namespace {

// Pairs a start-up directory with the path SettingsPathFor must give. A backslash is added only
// where the directory does not end in one, and a directory that is empty or too long gives the
// bare file name, relative to wherever the program runs.
struct PathCase {
    const char* name;
    std::string directory;
    std::string expected;
};

class SettingsPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(SettingsPathTest, FollowsTheDirectoryRules) {
    EXPECT_EQ(SettingsPathFor(GetParam().directory), GetParam().expected);
}

// 3 + 257 = 260 characters, still accepted as a directory; the last case adds one more and loses
// the directory.
const std::string Long260 = "C:\\" + std::string(257, 'd');

INSTANTIATE_TEST_SUITE_P(
    Directories, SettingsPathTest,
    ::testing::Values(PathCase{"Folder", "C:\\data", "C:\\data\\Quillet.ini"},
                      PathCase{"RootOfADrive", "C:\\", "C:\\Quillet.ini"},
                      PathCase{"EndsInBackslash", "D:\\work\\", "D:\\work\\Quillet.ini"},
                      PathCase{"NetworkShare", "\\\\server\\share",
                               "\\\\server\\share\\Quillet.ini"},
                      PathCase{"NotObtainable", "", "Quillet.ini"},
                      PathCase{"ExactlyTheRoomReserved", Long260, Long260 + "\\Quillet.ini"},
                      PathCase{"LongerThanTheRoomReserved", Long260 + "x", "Quillet.ini"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
