// The little the program needs of the operating system besides the GUI: the current
// directory, the local date, ANSI lower-casing and files opened with explicit share
// modes. Implemented in win32/ (kernel32, user32) and posix/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sys {

// The process's current directory, or empty text when it cannot be had.
std::string CurrentDirectory();

struct LocalDate {
    int year = 0;
    int month = 0;    // 1..12
    int day = 0;      // 1..31
    int weekday = 0;  // 0 = Sunday
};
// Today's date on the local clock (not UTC).
LocalDate Today();

// Lower-cases in place by the Windows ANSI rule (Windows-1252: A-Z and the accented
// capitals of the code page).
void LowerAnsi(std::string& text);
// The same rule as a table of 256 bytes, built once, for loops over many texts.
const unsigned char* AnsiLowerTable();

// An open file. Move-only; closes itself.
class File {
  public:
    File() = default;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    bool IsOpen() const;
    void Close();

    // Size in bytes, or -1.
    std::int64_t Size() const;
    // Reads up to `size` bytes at the current position; answers the count read, -1 on error.
    std::int64_t Read(void* buffer, std::size_t size);
    // Writes all bytes at the current position; false when not all could be written.
    bool Write(const void* data, std::size_t size);
    bool SeekToStart();
    // Cuts the file at the current position.
    bool TruncateHere();

    // Opening. Each answers a closed File on failure.
    // Existing file only; reading and writing; others may read.
    static File OpenReadWriteShareRead(const std::string& path);
    // Existing file only; reading; others may read.
    static File OpenReadShareRead(const std::string& path);
    // Existing file only; reading; others may read and write.
    static File OpenReadShareReadWrite(const std::string& path);
    // Reading and writing, others may read; created when missing (never its directory).
    static File OpenAlwaysReadWrite(const std::string& path);
    // Reading and writing, others may read; always created anew (emptied when it exists).
    static File CreateAlways(const std::string& path);
    // Existing file only; writing; others may read; emptied.
    static File TruncateExisting(const std::string& path);

  private:
    std::intptr_t handle_ = -1;
};

}  // namespace sys
