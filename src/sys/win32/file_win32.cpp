// sys::File on Windows: kernel32 file handles opened with CreateFileA under the exact access
// rights, share modes and dispositions each variant names. Sizes above 4 GB are read and
// written in pieces, since ReadFile and WriteFile take 32-bit counts.
#include <windows.h>

#include <algorithm>

#include "sys/sys.h"

namespace sys {

namespace {

constexpr DWORD kMaxPiece = 0x40000000;  // 1 GB per ReadFile / WriteFile call

HANDLE AsHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

std::intptr_t Open(const std::string& path, DWORD access, DWORD share, DWORD disposition) {
    HANDLE handle = CreateFileA(path.c_str(), access, share, nullptr, disposition,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    return reinterpret_cast<std::intptr_t>(handle);  // INVALID_HANDLE_VALUE is -1
}

}  // namespace

File::File(File&& other) noexcept : handle_(other.handle_) {
    other.handle_ = -1;
}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        Close();
        handle_ = other.handle_;
        other.handle_ = -1;
    }
    return *this;
}

File::~File() {
    Close();
}

bool File::IsOpen() const {
    return AsHandle(handle_) != INVALID_HANDLE_VALUE;
}

void File::Close() {
    if (IsOpen()) CloseHandle(AsHandle(handle_));
    handle_ = -1;
}

std::int64_t File::Size() const {
    if (!IsOpen()) return -1;
    DWORD high = 0;
    DWORD low = GetFileSize(AsHandle(handle_), &high);
    if (low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) return -1;
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
}

std::int64_t File::Read(void* buffer, std::size_t size) {
    if (!IsOpen()) return -1;
    auto* bytes = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        DWORD piece = static_cast<DWORD>(std::min<std::size_t>(size - done, kMaxPiece));
        DWORD got = 0;
        if (!ReadFile(AsHandle(handle_), bytes + done, piece, &got, nullptr)) return -1;
        if (got == 0) break;
        done += got;
    }
    return static_cast<std::int64_t>(done);
}

bool File::Write(const void* data, std::size_t size) {
    if (!IsOpen()) return false;
    const auto* bytes = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
        DWORD piece = static_cast<DWORD>(std::min<std::size_t>(size - done, kMaxPiece));
        DWORD put = 0;
        if (!WriteFile(AsHandle(handle_), bytes + done, piece, &put, nullptr) || put == 0) {
            return false;
        }
        done += put;
    }
    return true;
}

bool File::SeekToStart() {
    return IsOpen() &&
           SetFilePointer(AsHandle(handle_), 0, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER;
}

bool File::TruncateHere() {
    return IsOpen() && SetEndOfFile(AsHandle(handle_));
}

File File::OpenReadWriteShareRead(const std::string& path) {
    File file;
    file.handle_ = Open(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING);
    return file;
}

File File::OpenReadShareRead(const std::string& path) {
    File file;
    file.handle_ = Open(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    return file;
}

File File::OpenReadShareReadWrite(const std::string& path) {
    File file;
    file.handle_ = Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
    return file;
}

File File::OpenAlwaysReadWrite(const std::string& path) {
    File file;
    file.handle_ = Open(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, OPEN_ALWAYS);
    return file;
}

File File::CreateAlways(const std::string& path) {
    File file;
    file.handle_ = Open(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS);
    return file;
}

File File::TruncateExisting(const std::string& path) {
    File file;
    file.handle_ = Open(path, GENERIC_WRITE, FILE_SHARE_READ, TRUNCATE_EXISTING);
    return file;
}

}  // namespace sys
