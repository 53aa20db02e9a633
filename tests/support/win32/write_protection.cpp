// Write protection by the read-only attribute. Windows keeps a program from writing a file
// that has it, but not from making files in a folder that has it; Wine, run by root, lets it
// write both (Holds says so).
#include "../write_protection.h"

#include <windows.h>

// The system's macro of this name would rename the program's window number in the sources
// compiled after this one in the same unity batch.
#undef FindWindow

WriteProtection::WriteProtection(std::vector<std::string> paths) : paths_(std::move(paths)) {
    for (const std::string& path : paths_) {
        const DWORD attributes = GetFileAttributesA(path.c_str());
        modes_.push_back(attributes);
        SetFileAttributesA(path.c_str(), attributes | FILE_ATTRIBUTE_READONLY);
    }
}

WriteProtection::~WriteProtection() {
    for (std::size_t i = 0; i < paths_.size(); ++i)
        SetFileAttributesA(paths_[i].c_str(), modes_[i]);
}

bool WriteProtection::Holds() const {
    if (paths_.empty()) return false;
    const std::string& path = paths_.front();
    const bool folder = (GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const std::string target = folder ? path + "\\write-probe" : path;
    const HANDLE file =
        CreateFileA(target.c_str(), GENERIC_WRITE, 0, nullptr, folder ? CREATE_NEW : OPEN_EXISTING,
                    folder ? FILE_FLAG_DELETE_ON_CLOSE : 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return true;
    CloseHandle(file);
    return false;
}
