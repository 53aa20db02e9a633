// sys::File's opening, closing and single transfers on POSIX, for the native build, and the
// renaming and deleting of files. POSIX has no share modes, so the opening variants differ
// only in access and in whether the file is created or emptied. Only regular files are
// opened, as on Windows, where directories and pipes are no files to CreateFileA either; a
// pipe could otherwise block the program on its first read. The two openings that write a
// file anew also take a character device, as CreateFileA takes NUL: the tests make every
// write fail with /dev/full.
// The program builds its paths the Windows way (the settings file is the start-up directory,
// a backslash and "Quillet.ini"); Windows takes either separator, so a backslash is taken
// for a slash here too.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "sys/sys.h"

namespace sys {

namespace {

struct Variant {
    File::Mode mode;
    int flags;
    bool devices;  // a character device is taken too
};
// clang-format off
constexpr Variant Variants[] = {
    {File::Mode::ReadWriteShareRead,  O_RDWR,                     false},
    {File::Mode::ReadShareRead,       O_RDONLY,                   false},
    {File::Mode::ReadShareReadWrite,  O_RDONLY,                   false},
    {File::Mode::OpenAlwaysReadWrite, O_RDWR | O_CREAT,           false},
    {File::Mode::CreateAlways,        O_RDWR | O_CREAT | O_TRUNC, true},
    {File::Mode::TruncateExisting,    O_WRONLY | O_TRUNC,         true},
};
// clang-format on

int Fd(std::intptr_t handle) {
    return static_cast<int>(handle);
}

std::string NativePath(const std::string& path) {
    std::string native = path;
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

}  // namespace

std::intptr_t File::PlatformOpen(const std::string& path, Mode mode) {
    static_assert(InModeOrder(Variants), "a row per mode, in the order of Mode");
    const Variant& variant = Variants[static_cast<std::size_t>(mode)];
    int fd = ::open(NativePath(path).c_str(), variant.flags | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return Closed;
    struct stat info {};
    if (::fstat(fd, &info) != 0 ||
        !(S_ISREG(info.st_mode) || (variant.devices && S_ISCHR(info.st_mode))) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return Closed;
    }
    return fd;
}

void File::PlatformClose(std::intptr_t handle) {
    ::close(Fd(handle));
}

std::int64_t File::PlatformRead(std::intptr_t handle, void* buffer, std::size_t size) {
    ssize_t got;
    do {
        got = ::read(Fd(handle), buffer, size);
    } while (got < 0 && errno == EINTR);
    return got;
}

std::int64_t File::PlatformWrite(std::intptr_t handle, const void* data, std::size_t size) {
    ssize_t put;
    do {
        put = ::write(Fd(handle), data, size);
    } while (put < 0 && errno == EINTR);
    return put;
}

std::int64_t File::Size() const {
    struct stat info {};
    if (!IsOpen() || ::fstat(Fd(handle_), &info) != 0) return -1;
    return info.st_size;
}

bool File::SeekToStart() {
    return IsOpen() && ::lseek(Fd(handle_), 0, SEEK_SET) == 0;
}

bool File::TruncateHere() {
    if (!IsOpen()) return false;
    const off_t here = ::lseek(Fd(handle_), 0, SEEK_CUR);
    return here >= 0 && ::ftruncate(Fd(handle_), here) == 0;
}

bool RenameOver(const std::string& from, const std::string& to) {
    return std::rename(NativePath(from).c_str(), NativePath(to).c_str()) == 0;
}

bool RemoveFile(const std::string& path) {
    return ::unlink(NativePath(path).c_str()) == 0;
}

}  // namespace sys
