// The little the program needs of the operating system besides the GUI: the current
// directory, the local date, ANSI lower-casing and files opened with explicit share
// modes. Implemented in win32/ (kernel32, user32) and posix/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sys {

// The process's current directory, or empty text when it cannot be had. On Windows a folder
// whose name the ANSI code page cannot hold whole is given by its short name; when it has
// none, the answer is empty as well (never a name with characters replaced, which would be
// another folder or none).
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

// An open file. Move-only; closes itself. The core (file.cpp) is written once; opening,
// closing and the single system calls are the platform's (win32/, posix/).
class File {
  public:
    // The ways the program opens a file: its own access, what others may do with the file
    // meanwhile (Windows share modes; POSIX has none) and whether it is created or emptied.
    enum class Mode {
        ReadWriteShareRead,   // existing file only; reading and writing; others may read
        ReadShareRead,        // existing file only; reading; others may read
        ReadShareReadWrite,   // existing file only; reading; others may read and write
        OpenAlwaysReadWrite,  // reading and writing, others may read; created when missing
                              // (never its directory)
        CreateAlways,         // reading and writing, others may read; always created anew
                              // (emptied when it exists)
        TruncateExisting,     // existing file only; writing; others may read; emptied
    };

    File() = default;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    // Answers a closed File on failure.
    static File Open(const std::string& path, Mode mode);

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

  private:
    static constexpr std::intptr_t Closed = -1;  // also Windows' INVALID_HANDLE_VALUE

    explicit File(std::intptr_t handle) : handle_(handle) {}

    // The platform's part. PlatformOpen answers Closed on failure. PlatformRead and
    // PlatformWrite make one transfer of at most `size` bytes (the platform may do fewer)
    // and answer the count moved, 0 at the end of the file, -1 on error.
    static std::intptr_t PlatformOpen(const std::string& path, Mode mode);
    static void PlatformClose(std::intptr_t handle);
    static std::int64_t PlatformRead(std::intptr_t handle, void* buffer, std::size_t size);
    static std::int64_t PlatformWrite(std::intptr_t handle, const void* data, std::size_t size);

    // Whether a platform's table of the ways to open has a row per Mode, in its order.
    static constexpr std::size_t ModeCount = 6;
    template <typename Row, std::size_t N>
    static consteval bool InModeOrder(const Row (&rows)[N]) {
        for (std::size_t i = 0; i < N; ++i)
            if (static_cast<std::size_t>(rows[i].mode) != i) return false;
        return N == ModeCount;
    }

    std::intptr_t handle_ = Closed;
};

// Moves the file `from` to the name `to`, replacing the file of that name whole (readers see
// the old file or the new one, never a mix). False when it cannot be done; both are then as
// they were. On Windows a file another program holds open without sharing its deletion cannot
// be replaced.
bool RenameOver(const std::string& from, const std::string& to);
// Deletes a file; false when it cannot.
bool RemoveFile(const std::string& path);

}  // namespace sys
