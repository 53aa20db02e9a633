// sys::File on POSIX, for the native build. POSIX has no share modes, so the opening
// variants differ only in access and in whether the file is created or emptied. Only
// regular files are opened, as on Windows, where directories and pipes are no files to
// CreateFileA either; a pipe could otherwise block the program on its first read. The two
// openings that write a file anew also take a character device, as CreateFileA takes NUL:
// the tests make every write fail with /dev/full.
// The program builds its paths the Windows way (the settings file is the start-up directory,
// a backslash and "Quillet.ini"); Windows takes either separator, so a backslash is taken
// for a slash here too.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "sys/sys.h"

namespace sys {

namespace {

int OpenRegular(std::string path, int flags, bool devices = false) {
    std::replace(path.begin(), path.end(), '\\', '/');
    int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !(S_ISREG(info.st_mode) || (devices && S_ISCHR(info.st_mode))) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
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
    return handle_ >= 0;
}

void File::Close() {
    if (handle_ >= 0) ::close(static_cast<int>(handle_));
    handle_ = -1;
}

std::int64_t File::Size() const {
    struct stat info {};
    if (!IsOpen() || ::fstat(static_cast<int>(handle_), &info) != 0) return -1;
    return info.st_size;
}

std::int64_t File::Read(void* buffer, std::size_t size) {
    if (!IsOpen()) return -1;
    auto* bytes = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        ssize_t got = ::read(static_cast<int>(handle_), bytes + done, size - done);
        if (got < 0 && errno == EINTR) continue;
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
        ssize_t put = ::write(static_cast<int>(handle_), bytes + done, size - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

bool File::SeekToStart() {
    return IsOpen() && ::lseek(static_cast<int>(handle_), 0, SEEK_SET) == 0;
}

bool File::TruncateHere() {
    if (!IsOpen()) return false;
    off_t here = ::lseek(static_cast<int>(handle_), 0, SEEK_CUR);
    return here >= 0 && ::ftruncate(static_cast<int>(handle_), here) == 0;
}

File File::OpenReadWriteShareRead(const std::string& path) {
    File file;
    file.handle_ = OpenRegular(path, O_RDWR);
    return file;
}

File File::OpenReadShareRead(const std::string& path) {
    File file;
    file.handle_ = OpenRegular(path, O_RDONLY);
    return file;
}

File File::OpenReadShareReadWrite(const std::string& path) {
    File file;
    file.handle_ = OpenRegular(path, O_RDONLY);
    return file;
}

File File::OpenAlwaysReadWrite(const std::string& path) {
    File file;
    file.handle_ = OpenRegular(path, O_RDWR | O_CREAT);
    return file;
}

File File::CreateAlways(const std::string& path) {
    File file;
    file.handle_ = OpenRegular(path, O_RDWR | O_CREAT | O_TRUNC, true);
    return file;
}

File File::TruncateExisting(const std::string& path) {
    File file;
    file.handle_ = OpenRegular(path, O_WRONLY | O_TRUNC, true);
    return file;
}

}  // namespace sys
