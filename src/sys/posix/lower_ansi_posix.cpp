// ANSI lower-casing without the Windows API: the Windows-1252 rule that CharLowerA applies
// on an English system, as a table. ASCII capitals, the accented capitals 0xC0 to 0xDE
// (0xD7, the multiplication sign, is not a letter) and the four capitals that code page
// keeps in 0x80 to 0x9F. 0xDF (sharp s) has no capital and stays.
#include <array>

#include "sys/sys.h"

namespace sys {

namespace {

std::array<unsigned char, 256> BuildLowerTable() {
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b) table[b] = static_cast<unsigned char>(b);
    for (int b = 'A'; b <= 'Z'; ++b) table[b] = static_cast<unsigned char>(b + 0x20);
    for (int b = 0xC0; b <= 0xDE; ++b) {
        if (b != 0xD7) table[b] = static_cast<unsigned char>(b + 0x20);
    }
    table[0x8A] = 0x9A;  // S caron
    table[0x8C] = 0x9C;  // OE ligature
    table[0x8E] = 0x9E;  // Z caron
    table[0x9F] = 0xFF;  // Y diaeresis
    return table;
}

}  // namespace

const unsigned char* AnsiLowerTable() {
    static const std::array<unsigned char, 256> table = BuildLowerTable();
    return table.data();
}

void LowerAnsi(std::string& text) {
    const unsigned char* table = AnsiLowerTable();
    for (char& c : text) c = static_cast<char>(table[static_cast<unsigned char>(c)]);
}

}  // namespace sys
