// The current directory and the local date on POSIX systems (the native test build).
#include <unistd.h>

#include <climits>
#include <ctime>
#include <vector>

#include "sys/sys.h"

namespace sys {

std::string CurrentDirectory() {
    std::vector<char> buffer(PATH_MAX + 1);
    if (getcwd(buffer.data(), buffer.size()) == nullptr) return {};
    return std::string(buffer.data());
}

LocalDate Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return {};
    return LocalDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday};
}

}  // namespace sys
