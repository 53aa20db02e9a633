// The settings file of a program started from a folder whose name the ANSI code page cannot
// hold (Japanese on a Western system): the program reaches the folder by a name it can use
// (its short name, or the bare file name in the current folder), reads its settings there at
// start-up and writes them back there when it quits.
#include <windows.h>
#include <gtest/gtest.h>

// The system's macro of this name would rename the program's window number.
#undef FindWindow

#include <string>
#include <vector>

#include "../support/program_fixture.h"

namespace {

// The whole content of a file named in UTF-16, or "(missing)".
std::string WideFileBytes(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "(missing)";
    std::string bytes(4096, '\0');
    DWORD got = 0;
    ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
    CloseHandle(file);
    bytes.resize(got);
    return bytes;
}

bool WriteWideFile(const std::wstring& path, const std::string& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD put = 0;
    const BOOL written =
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr);
    CloseHandle(file);
    return written && put == bytes.size();
}

using SettingsFolder = ProgramTest;

TEST_F(SettingsFolder, AFolderNamedOutsideTheCodePageKeepsItsSettings) {
    const std::wstring folder = dir_.Path().wstring() + L"\\\u65E5\u672C";  // Japan
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    ASSERT_TRUE(WriteWideFile(folder + L"\\Quillet.ini", "[Queries]\r\nQuery 0 = SELECT 1\r\n"));
    ASSERT_TRUE(SetCurrentDirectoryW(folder.c_str()));

    Start();
    EXPECT_EQ(AppState.SettingsPath.find('?'), std::string::npos) << AppState.SettingsPath;
    EXPECT_EQ(AppState.QueryHistory, std::vector<std::string>{"SELECT 1"});
    Stop();
    EXPECT_EQ(WideFileBytes(folder + L"\\Quillet.ini"),
              "[Queries]\r\nQuery 0 = SELECT 1\r\n[Last Dir]\r\nLast Database Dir = \r\n");
}

}  // namespace
