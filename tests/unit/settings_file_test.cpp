// ReadSetting and WriteSetting against real files in a temporary folder: creation, whole
// rewrites, the byte-order mark, and the files that must keep their content (write-protected,
// unreadable for lack of memory, on a full disk, in a missing folder).
#include "settings/settings_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../support/settings_file_fixture.h"

namespace {

class SettingsFile : public SettingsFileTest {
  protected:
    void TearDown() override {
        if (immutable_) std::system(("chattr -i '" + path_ + "'").c_str());
        SettingsFileTest::TearDown();
    }

    bool immutable_ = false;
};

TEST_F(SettingsFile, MissingFileReadsEmptyAndIsNotCreatedByReads) {
    EXPECT_EQ(ReadSetting("Last Dir", "Last Database Dir"), "");
    EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(SettingsFile, FirstWritesCreateTheFile) {
    WriteSetting("Last Dir", "Last Database Dir", "");
    EXPECT_EQ(Bytes(), "[Last Dir]\r\nLast Database Dir = \r\n");
    WriteSetting("Queries", "Query 0", "SELECT 1");
    EXPECT_EQ(Bytes(), "[Last Dir]\r\nLast Database Dir = \r\n[Queries]\r\nQuery 0 = SELECT 1\r\n");
    EXPECT_EQ(ReadSetting("queries", "QUERY 0"), "SELECT 1");
}

TEST_F(SettingsFile, WriteRewritesWholeFileAndCutsIt) {
    WriteFileBytes(path_, "  [G]\r\n\r\n;note\nk   =   a long value that goes away   \r\n\r\n\r\n");
    WriteSetting("g", "K", "v");
    EXPECT_EQ(Bytes(), "[G]\r\n; note\r\nK = v\r\n");
}

TEST_F(SettingsFile, ReadLeavesTheBytesAlone) {
    const std::string file = "\r\n  [G]\nk=  x  \n\n";
    WriteFileBytes(path_, file);
    EXPECT_EQ(ReadSetting("G", "k"), "x");
    EXPECT_EQ(Bytes(), file);
}

TEST_F(SettingsFile, ByteOrderMarkKeptAndNeverAdded) {
    WriteFileBytes(path_, "\xEF\xBB\xBF[G]\nk=caf\xC3\xA9\n");
    EXPECT_EQ(ReadSetting("G", "k"), "caf\xE9");
    WriteSetting("G", "k", "\xE9t\xE9");
    EXPECT_EQ(Bytes(), "\xEF\xBB\xBF\r\n[G]\r\nk = \xC3\xA9t\xC3\xA9\r\n");

    WriteFileBytes(path_, "[G]\nk=1\n");
    WriteSetting("G", "k", "\xE9");
    EXPECT_EQ(Bytes(), "[G]\r\nk = \xE9\r\n");
}

TEST_F(SettingsFile, MissingFolderLosesTheWriteSilently) {
    AppState.SettingsPath = dir_.File("no such folder/Quillet.ini");
    WriteSetting("G", "k", "v");
    EXPECT_EQ(ReadSetting("G", "k"), "");
    EXPECT_FALSE(std::filesystem::exists(dir_.File("no such folder")));
}

// A write replaces the file by a spare written beside it, which it consumes: one left from an
// earlier run that ended halfway is written over and used up as well.
TEST_F(SettingsFile, WriteLeavesNoSpareBehind) {
    WriteFileBytes(path_, "[G]\r\nk = old\r\n");
    WriteFileBytes(path_ + ".new", "left over");
    WriteSetting("G", "k", "new");
    EXPECT_EQ(Bytes(), "[G]\r\nk = new\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

// A full disk: every write into the spare file fails, as it does on /dev/full (ENOSPC), which
// stands in for the spare through a link. The settings file keeps exactly what it held (a file
// that was not there is not made), and the spare goes.
struct FullDiskCase {
    const char* name;
    const char* before;  // the file's content, nullptr for no file
};

class SettingsFullDisk : public SettingsFileTest,
                         public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(SettingsFullDisk, KeepsTheFileAsItWas) {
    const char* before = GetParam().before;
    if (before) WriteFileBytes(path_, before);
    std::filesystem::create_symlink("/dev/full", path_ + ".new");
    WriteSetting("Queries", "Query 7", "SELECT name FROM customers WHERE city = 'Lyon'");
    if (before) {
        EXPECT_EQ(Bytes(), before);
        EXPECT_EQ(ReadSetting("Queries", "Query 6"), "SELECT 6");
    } else {
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path_)));
    }
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path_ + ".new")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFullDisk,
    ::testing::Values(FullDiskCase{"FileWithQueries",
                                   "[Last Dir]\r\nLast Database Dir = C:\\data\\\r\n"
                                   "[Queries]\r\nQuery 6 = SELECT 6\r\n"},
                      FullDiskCase{"NoFile", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Something other than a file under the settings name can be neither read nor replaced, and
// must not hold the program up: a pipe without a writer would block a read for ever.
struct NotAFileCase {
    const char* name;
    void (*make)(const std::string& path);
    bool (*stillThere)(const std::string& path);
};

class SettingsNotAFile : public SettingsFileTest,
                         public ::testing::WithParamInterface<NotAFileCase> {};

TEST_P(SettingsNotAFile, ReadsEmptyAndIsLeftAsItIs) {
    GetParam().make(path_);
    EXPECT_EQ(ReadSetting("G", "k"), "");
    WriteSetting("G", "k", "v");
    EXPECT_EQ(ReadSetting("G", "k"), "");
    EXPECT_TRUE(GetParam().stillThere(path_));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsNotAFile,
    ::testing::Values(
        NotAFileCase{
            "Folder", [](const std::string& path) { std::filesystem::create_directory(path); },
            [](const std::string& path) {
                return std::filesystem::is_directory(path) && std::filesystem::is_empty(path);
            }},
        NotAFileCase{"PipeWithoutWriter",
                     [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); },
                     [](const std::string& path) { return std::filesystem::is_fifo(path); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Write protection that holds even for root: the immutable attribute of ext2/3/4, which
// refuses opening for writing but allows reading.
TEST_F(SettingsFile, WriteProtectedFileKeepsItsContentAndStillReads) {
    const std::string file = "[G]\r\nk = old\r\n";
    WriteFileBytes(path_, file);
    immutable_ = std::system(("chattr +i '" + path_ + "' 2>/dev/null").c_str()) == 0;
    if (!immutable_) GTEST_SKIP() << "no immutable attribute on this file system";
    WriteSetting("G", "k", "new");
    EXPECT_EQ(ReadSetting("G", "k"), "old");
    EXPECT_EQ(Bytes(), file);
}

// A file whose content cannot be had must not be replaced by a document built without it.
// Modelled with real memory exhaustion: the child process limits its address space and then
// meets a settings file larger than that (sparse, so it costs no disk), which it opens
// read-write but cannot read into memory. The address-space limit does not work under
// AddressSanitizer, which reserves its shadow memory up front.
#if defined(__SANITIZE_ADDRESS__)
#define QUILLET_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLET_UNDER_ASAN 1
#endif
#endif

TEST_F(SettingsFile, UnreadableFileKeepsItsContent) {
#ifdef QUILLET_UNDER_ASAN
    GTEST_SKIP() << "address-space limits do not mix with AddressSanitizer";
#else
    const std::string head = "[Keep]\r\nk = v\r\n";
    constexpr off_t kFileSize = off_t{1} << 30;
    WriteFileBytes(path_, head);
    std::filesystem::resize_file(path_, kFileSize);

    EXPECT_EXIT(
        {
            rlimit limit{};
            getrlimit(RLIMIT_AS, &limit);
            std::ifstream status("/proc/self/statm");
            long pages = 0;
            status >> pages;
            limit.rlim_cur = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (64 << 20);
            setrlimit(RLIMIT_AS, &limit);
            WriteSetting("G", "k", "x");
            std::exit(ReadSetting("Keep", "k").empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");

    EXPECT_EQ(std::filesystem::file_size(path_), static_cast<std::uintmax_t>(kFileSize));
    std::ifstream in(path_, std::ios::binary);
    std::string start(head.size(), '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    EXPECT_EQ(start, head);
#endif
}

}  // namespace
