// The operating-system bits besides files on Windows: current directory, local date and
// lower-casing by the ANSI code page's rule (CharLowerBuffA).
#include <windows.h>

#include "sys/sys.h"

namespace sys {

std::string CurrentDirectory() {
    char buffer[MAX_PATH + 1] = {};
    const DWORD length = GetCurrentDirectoryA(MAX_PATH + 1, buffer);
    if (length == 0 || length > MAX_PATH) return {};
    return std::string(buffer, length);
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
