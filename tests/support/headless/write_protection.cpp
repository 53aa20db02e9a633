// Write protection by POSIX permissions: the write bits of each path are cleared. A program
// run by root writes whatever the permissions say, by its capability to override them; the
// protection takes that capability from the process's effective set while it lasts (a right
// it keeps in its permitted set and takes back afterwards), so that root is refused as any
// user is.
#include "../write_protection.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>

namespace {

struct Capabilities {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
};

bool Read(Capabilities& capabilities) {
    return syscall(SYS_capget, &capabilities.header, capabilities.data) == 0;
}

void Write(Capabilities& capabilities) {
    syscall(SYS_capset, &capabilities.header, capabilities.data);
}

constexpr unsigned OverrideBit = 1u << CAP_DAC_OVERRIDE;

}  // namespace

WriteProtection::WriteProtection(std::vector<std::string> paths) : paths_(std::move(paths)) {
    for (const std::string& path : paths_) {
        struct stat status {};
        stat(path.c_str(), &status);
        modes_.push_back(status.st_mode & 07777);
        chmod(path.c_str(), status.st_mode & 07555);
    }
    Capabilities capabilities;
    if (Read(capabilities) && (capabilities.data[0].effective & OverrideBit)) {
        privileges_ = OverrideBit;
        capabilities.data[0].effective &= ~OverrideBit;
        Write(capabilities);
    }
}

WriteProtection::~WriteProtection() {
    Capabilities capabilities;
    if (privileges_ && Read(capabilities)) {
        capabilities.data[0].effective |= static_cast<unsigned>(privileges_);
        Write(capabilities);
    }
    for (std::size_t i = 0; i < paths_.size(); ++i) chmod(paths_[i].c_str(), modes_[i]);
}

bool WriteProtection::Holds() const {
    if (paths_.empty()) return false;
    const std::string& path = paths_.front();
    if (std::filesystem::is_directory(path)) {
        const std::string probe = path + "/write-probe";
        const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (file < 0) return true;
        close(file);
        unlink(probe.c_str());
        return false;
    }
    const int file = open(path.c_str(), O_WRONLY);
    if (file < 0) return true;
    close(file);
    return false;
}
