// The text of a value as the grid takes it, made without the engine where that is quicker:
// whether a text is plain ASCII, tested a word at a time, and an integer's decimal text.
// Inline: the access layer calls them for every cell of a result (db_access.cpp, ValueView).
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Whether the word at `at` holds neither a NUL nor a byte above 0x7F: a byte of 0 borrows
// from the subtraction and shows as 0xFF, a byte above 0x7F shows as itself.
template <typename Word>
inline bool PlainWord(const char* at) {
    constexpr Word kOnes = static_cast<Word>(~Word{0}) / 0xFF;  // 0x01 in every byte
    constexpr Word kHighs = kOnes * 0x80;
    Word word;
    std::memcpy(&word, at, sizeof word);
    return ((word | (word - kOnes)) & kHighs) == 0;
}

// Whether the `length` bytes at `text` are all below 0x80 and none is NUL; tested a word at
// a time, the last word overlapping the one before it, so a short text costs one or two
// tests instead of one per byte.
inline bool PlainAscii(const char* text, std::size_t length) {
    if (length >= 8) {
        for (std::size_t at = 0; at + 8 < length; at += 8)
            if (!PlainWord<std::uint64_t>(text + at)) return false;
        return PlainWord<std::uint64_t>(text + length - 8);
    }
    if (length >= 4)
        return PlainWord<std::uint32_t>(text) && PlainWord<std::uint32_t>(text + length - 4);
    for (std::size_t at = 0; at < length; ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte == 0 || byte >= 0x80) return false;
    }
    return true;
}

// An integer's decimal text, as the engine writes it, in `scratch`. Written here because the
// engine's own conversion, through its general number formatting, costs several times as
// much, and a result is often mostly integers.
inline std::string_view IntegerText(std::int64_t number, std::string& scratch) {
    constexpr std::size_t kLongest = 20;  // "-9223372036854775808"
    if (scratch.size() < kLongest) scratch.resize(kLongest);
    char* const start = scratch.data();
    char* const limit = start + kLongest;
    char* digits = start;
    auto magnitude = static_cast<std::uint64_t>(number);
    if (number < 0) {
        *digits++ = '-';
        magnitude = 0 - magnitude;
    }
    // Most integers fit in 32 bits, whose division a 32-bit program does in one instruction
    // instead of a call.
    const char* const end =
        magnitude <= UINT32_MAX
            ? std::to_chars(digits, limit, static_cast<std::uint32_t>(magnitude)).ptr
            : std::to_chars(digits, limit, magnitude).ptr;
    return std::string_view(start, static_cast<std::size_t>(end - start));
}
