// The operating-system bits besides files on Windows: current directory (in the ANSI code
// page, by its short name where the long one does not fit it), local date and lower-casing
// by the ANSI code page's rule (CharLowerBuffA).
#include <windows.h>

#include "sys/sys.h"

namespace sys {

namespace {

// The path in the ANSI code page, when every character of it has its own byte there: false
// for a character the code page lacks, which the system would write as "?" or as a look-alike
// of another name (best fit).
bool ToAnsi(const wchar_t* path, std::string& ansi) {
    char buffer[MAX_PATH * 2 + 1] = {};
    BOOL lossy = FALSE;
    const int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, path, -1, buffer,
                                           sizeof buffer, nullptr, &lossy);
    if (length <= 0 || lossy) return false;
    ansi.assign(buffer, static_cast<std::size_t>(length - 1));
    return true;
}

}  // namespace

// Read as the system has it (UTF-16): the ANSI call would give a Japanese folder on a Western
// system as question marks, a path to nowhere. Such a folder has a short name made of plain
// characters where the volume keeps short names.
std::string CurrentDirectory() {
    wchar_t current[MAX_PATH + 1] = {};
    DWORD length = GetCurrentDirectoryW(MAX_PATH + 1, current);
    if (length == 0 || length > MAX_PATH) return {};
    std::string ansi;
    if (ToAnsi(current, ansi)) return ansi;
    wchar_t shortName[MAX_PATH + 1] = {};
    length = GetShortPathNameW(current, shortName, MAX_PATH + 1);
    if (length == 0 || length > MAX_PATH || !ToAnsi(shortName, ansi)) return {};
    return ansi;
}

LocalDate Today() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return LocalDate{now.wYear, now.wMonth, now.wDay, now.wDayOfWeek};
}

// Built once: every byte but 0 lower-cased by the system's own rule.
const unsigned char* AnsiLowerTable() {
    static const auto table = [] {
        struct Table {
            unsigned char bytes[256];
        } result{};
        char characters[255];
        for (int i = 1; i < 256; ++i) characters[i - 1] = static_cast<char>(i);
        CharLowerBuffA(characters, 255);
        for (int i = 1; i < 256; ++i)
            result.bytes[i] = static_cast<unsigned char>(characters[i - 1]);
        return result;
    }();
    return table.bytes;
}

void LowerAnsi(std::string& text) {
    const unsigned char* table = AnsiLowerTable();
    for (char& c : text) c = static_cast<char>(table[static_cast<unsigned char>(c)]);
}

}  // namespace sys
