// The settings file while another program holds it (or the spare file the new text is written
// to first): which share modes let the program read it and which let it rewrite it, and that
// a file it cannot rewrite keeps its content.
#include <windows.h>
#include <gtest/gtest.h>

// The system's macro of this name would rename the program's window number in the sources
// compiled after this one in the same unity batch.
#undef FindWindow

#include <string>

#include "../support/settings_file_fixture.h"
#include "settings/settings_file.h"

namespace {

const std::string kOldContent = "[G]\r\nk = old\r\n";
const std::string kNewContent = "[G]\r\nk = new\r\n";

// Another program's handle on the file, closed at the end of the scope.
class OtherProgramHandle {
  public:
    OtherProgramHandle(const std::string& path, DWORD access, DWORD share)
        : handle_(CreateFileA(path.c_str(), access, share, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~OtherProgramHandle() { Release(); }
    OtherProgramHandle(const OtherProgramHandle&) = delete;
    OtherProgramHandle& operator=(const OtherProgramHandle&) = delete;

    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Handle() const { return handle_; }
    void Release() {
        if (IsOpen()) CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

  private:
    HANDLE handle_;
};

struct HoldCase {
    const char* name;
    DWORD access, share;  // of the other program's handle
    const char* read;     // what ReadSetting gives meanwhile
    bool rewritten;       // whether WriteSetting reaches the file meanwhile
};

class SettingsHeldByAnother : public SettingsFileTest,
                              public ::testing::WithParamInterface<HoldCase> {};

TEST_P(SettingsHeldByAnother, ReadsAndWritesAsTheShareModesAllow) {
    const HoldCase& c = GetParam();
    WriteFileBytes(path_, kOldContent);
    OtherProgramHandle other(path_, c.access, c.share);
    ASSERT_TRUE(other.IsOpen());
    EXPECT_EQ(ReadSetting("G", "k"), c.read);
    WriteSetting("G", "k", "new");
    other.Release();
    EXPECT_EQ(Bytes(), c.rewritten ? kNewContent : kOldContent);
}

const HoldCase kHoldCases[] = {
    {"ReadingWithoutSharing", GENERIC_READ, 0, "", false},
    {"ReadingSharingRead", GENERIC_READ, FILE_SHARE_READ, "old", false},
    {"ReadingSharingReadAndWrite", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, "old", true},
    {"WritingSharingRead", GENERIC_WRITE, FILE_SHARE_READ, "old", false},
    {"WritingSharingReadAndWrite", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
     "old", false},
};

INSTANTIATE_TEST_SUITE_P(Cases, SettingsHeldByAnother, ::testing::ValuesIn(kHoldCases),
                         [](const auto& info) { return std::string(info.param.name); });

class SettingsFileWin32 : public SettingsFileTest {};

// A write-protected file is read as usual; a write to it is lost.
TEST_F(SettingsFileWin32, ReadOnlyAttributeKeepsTheContentAndStillReads) {
    WriteFileBytes(path_, kOldContent);
    ASSERT_TRUE(SetFileAttributesA(path_.c_str(), FILE_ATTRIBUTE_READONLY));
    if (OtherProgramHandle(path_, GENERIC_WRITE, FILE_SHARE_READ).IsOpen()) {
        SetFileAttributesA(path_.c_str(), FILE_ATTRIBUTE_NORMAL);
        GTEST_SKIP() << "the read-only attribute does not stop writing here (Wine run by root)";
    }
    EXPECT_EQ(ReadSetting("G", "k"), "old");
    WriteSetting("G", "k", "new");
    EXPECT_EQ(Bytes(), kOldContent);
    SetFileAttributesA(path_.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The new text is written beside the file and then takes its place. Where that spare cannot be
// made (another program holds a file of its name without sharing), the text is written into
// the file in place, as it is where the file cannot be replaced.
TEST_F(SettingsFileWin32, ASpareThatCannotBeMadeStillLetsTheWriteThrough) {
    WriteFileBytes(path_, kOldContent);
    WriteFileBytes(path_ + ".new", "held");
    OtherProgramHandle other(path_ + ".new", GENERIC_READ, 0);
    ASSERT_TRUE(other.IsOpen());
    WriteSetting("G", "k", "new");
    other.Release();
    EXPECT_EQ(Bytes(), kNewContent);
    EXPECT_EQ(ReadFileBytes(path_ + ".new"), "held");
}

// A file the program can open for writing but not read in full (another program has locked
// its last byte) must not be replaced by a document built without its content. The shorter
// text of the write would not even reach the locked byte.
TEST_F(SettingsFileWin32, LockedAgainstReadingKeepsItsContent) {
    WriteFileBytes(path_, kOldContent);
    OtherProgramHandle other(path_, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_TRUE(other.IsOpen());
    ASSERT_TRUE(LockFile(other.Handle(), static_cast<DWORD>(kOldContent.size() - 1), 0, 1, 0));
    char probe[64];
    DWORD got = 0;
    HANDLE reader = CreateFileA(path_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    const bool lockStopsReads = !ReadFile(reader, probe, sizeof probe, &got, nullptr);
    CloseHandle(reader);
    if (!lockStopsReads) GTEST_SKIP() << "byte-range locks do not stop reads on this system";

    EXPECT_EQ(ReadSetting("G", "k"), "");
    WriteSetting("G", "k", "n");
    UnlockFile(other.Handle(), static_cast<DWORD>(kOldContent.size() - 1), 0, 1, 0);
    other.Release();
    EXPECT_EQ(Bytes(), kOldContent);
}

}  // namespace
