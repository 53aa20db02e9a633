// The pure part of the dump writer: the characters chosen in the export window, and the
// buffer that assembles the dump's lines and hands them to the file in large pieces.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "sys/sys.h"

// An entry of the export window's DelimiterCombo or SeparatorCombo and the character it
// stands for in the dump. The lists show the entries in this order.
struct DumpChoice {
    const char* entry;
    char character;
};
// clang-format off
inline constexpr DumpChoice DelimiterChoices[] = {
    {"Double quote", '"'},
    {"Single quote", '\''},
};
inline constexpr DumpChoice SeparatorChoices[] = {
    {"Space",        ' '},
    {"Tab",          '\t'},
    {"Comma",        ','},
    {"Vertical Bar", '|'},
};
// clang-format on

// The character for an entry of DelimiterCombo or SeparatorCombo, or 0 for any other text
// (the empty text of a list on which nothing is chosen included).
char DelimiterCharacter(const std::string& entry);
char SeparatorCharacter(const std::string& entry);

// Collects dump bytes and writes them to the file whenever the buffer is full; a value
// larger than the buffer goes straight to the file. After the first failed write nothing
// more is written and Failed() answers true.
class DumpBuffer {
  public:
    static constexpr std::size_t Capacity = 64 * 1024;

    explicit DumpBuffer(sys::File& file);

    // The delimiter, the value with every delimiter inside it doubled, the delimiter again.
    void PutValue(std::string_view value, char delimiter) {
        // Room for the worst case (every byte a delimiter): one pass copies and doubles.
        if (2 * value.size() + 2 > Capacity - used_) {
            PutValueInPieces(value, delimiter);
            return;
        }
        char* out = buffer_.data() + used_;
        *out++ = delimiter;
        for (const char byte : value) {
            *out++ = byte;
            if (byte == delimiter) *out++ = delimiter;
        }
        *out++ = delimiter;
        used_ = static_cast<std::size_t>(out - buffer_.data());
    }
    void Put(char byte) {
        if (used_ == Capacity) Flush();
        buffer_[used_++] = byte;
    }
    void PutLineEnd() {  // CR LF
        Put('\r');
        Put('\n');
    }
    // Writes out what is buffered; false when this or an earlier write failed.
    bool Flush();
    bool Failed() const { return failed_; }

  private:
    void PutValueInPieces(std::string_view value, char delimiter);
    void PutBytes(const char* bytes, std::size_t size);
    void WriteOut(const char* bytes, std::size_t size);

    sys::File& file_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    bool failed_ = false;
};
