// sys::File's opening, closing and single transfers on Windows, and the renaming and deleting
// of files: kernel32 file handles opened with CreateFileA under the exact access rights, share
// modes and dispositions of each mode.
// A transfer moves at most 1 GB, since ReadFile and WriteFile take 32-bit counts; the core
// repeats it for larger sizes.
#include <windows.h>

#include <algorithm>

#include "sys/sys.h"

namespace sys {

namespace {

constexpr DWORD kMaxPiece = 0x40000000;  // 1 GB per ReadFile / WriteFile call

struct Variant {
    File::Mode mode;
    DWORD access, share, disposition;
};
// clang-format off
constexpr Variant Variants[] = {
    {File::Mode::ReadWriteShareRead,  GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,                    OPEN_EXISTING},
    {File::Mode::ReadShareRead,       GENERIC_READ,                 FILE_SHARE_READ,                    OPEN_EXISTING},
    {File::Mode::ReadShareReadWrite,  GENERIC_READ,                 FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING},
    {File::Mode::OpenAlwaysReadWrite, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,                    OPEN_ALWAYS},
    {File::Mode::CreateAlways,        GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,                    CREATE_ALWAYS},
    {File::Mode::TruncateExisting,    GENERIC_WRITE,                FILE_SHARE_READ,                    TRUNCATE_EXISTING},
};
// clang-format on

HANDLE AsHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

DWORD Piece(std::size_t size) {
    return static_cast<DWORD>(std::min<std::size_t>(size, kMaxPiece));
}

}  // namespace

std::intptr_t File::PlatformOpen(const std::string& path, Mode mode) {
    static_assert(InModeOrder(Variants), "a row per mode, in the order of Mode");
    const Variant& variant = Variants[static_cast<std::size_t>(mode)];
    HANDLE handle = CreateFileA(path.c_str(), variant.access, variant.share, nullptr,
                                variant.disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return reinterpret_cast<std::intptr_t>(handle);  // INVALID_HANDLE_VALUE is Closed
}

void File::PlatformClose(std::intptr_t handle) {
    CloseHandle(AsHandle(handle));
}

std::int64_t File::PlatformRead(std::intptr_t handle, void* buffer, std::size_t size) {
    DWORD got = 0;
    if (!ReadFile(AsHandle(handle), buffer, Piece(size), &got, nullptr)) return -1;
    return got;
}

std::int64_t File::PlatformWrite(std::intptr_t handle, const void* data, std::size_t size) {
    DWORD put = 0;
    if (!WriteFile(AsHandle(handle), data, Piece(size), &put, nullptr)) return -1;
    return put;
}

std::int64_t File::Size() const {
    if (!IsOpen()) return -1;
    DWORD high = 0;
    DWORD low = GetFileSize(AsHandle(handle_), &high);
    if (low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) return -1;
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
}

bool File::SeekToStart() {
    return IsOpen() &&
           SetFilePointer(AsHandle(handle_), 0, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER;
}

bool File::TruncateHere() {
    return IsOpen() && SetEndOfFile(AsHandle(handle_));
}

bool RenameOver(const std::string& from, const std::string& to) {
    return MoveFileExA(from.c_str(), to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

bool RemoveFile(const std::string& path) {
    return DeleteFileA(path.c_str());
}

}  // namespace sys
