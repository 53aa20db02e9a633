// sys::File's core, the same on every platform: ownership of the handle (move, close on
// destruction) and the loops that read and write whole buffers through the platform's
// single transfers, which may move fewer bytes than asked (a signal on POSIX, the 32-bit
// counts of ReadFile and WriteFile on Windows).
#include "sys/sys.h"

namespace sys {

File::File(File&& other) noexcept : handle_(other.handle_) {
    other.handle_ = Closed;
}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        Close();
        handle_ = other.handle_;
        other.handle_ = Closed;
    }
    return *this;
}

File::~File() {
    Close();
}

File File::Open(const std::string& path, Mode mode) {
    return File(PlatformOpen(path, mode));
}

bool File::IsOpen() const {
    return handle_ != Closed;
}

void File::Close() {
    if (IsOpen()) PlatformClose(handle_);
    handle_ = Closed;
}

std::int64_t File::Read(void* buffer, std::size_t size) {
    if (!IsOpen()) return -1;
    auto* bytes = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        const std::int64_t got = PlatformRead(handle_, bytes + done, size - done);
        if (got < 0) return -1;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<std::int64_t>(done);
}

bool File::Write(const void* data, std::size_t size) {
    if (!IsOpen()) return false;
    const auto* bytes = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const std::int64_t put = PlatformWrite(handle_, bytes + done, size - done);
        if (put <= 0) return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

}  // namespace sys
