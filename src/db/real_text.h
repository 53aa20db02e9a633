// A real number's text as the engine writes it, made without the engine for the numbers
// below 10^11 with at most two digits after the point: amounts of money, counts and most
// measures. The engine's own conversion goes through its general number formatting, about
// 900 instructions a value (callgrind), a fifth of a fill of the benchmark's table. Measured
// on 300,000 amounts, this takes 12 ns a value where the engine's formatting takes 91, and
// 0.22 microseconds against 1.1 in the 32-bit program under qemu, which pays dearly for
// the engine's 128-bit steps and floating point.
//
// The engine writes a real number with 17 significant digits, then shortens that text when
// its 15th and 16th digits are both 9 (rounding up where the 9s begin) or its 14th to 16th
// are 0 (cutting the 0s), provided the shorter text reads back as the same number; it shows
// the digits in plain notation from 1e-4 up to 1e17, with at least one digit after the
// point. For a number r = h / 100, h a whole number below 10^13 (so at most 13 significant
// digits), that shortened text is h / 100 itself:
//   - r lies within half a unit of its last place (2^-53 of itself) of h / 100. Where that
//     distance is under 0.9 units of the 16th digit (checked below), the 14th to 16th of
//     the engine's 17 digits are all 0 (r above h / 100) or all 9 (below it), so the engine
//     takes the shortened text, which is h / 100 when h / 100 reads back as r in the
//     engine's own reading.
//   - That reading multiplies by a power of ten kept to 64 bits: exact for 10^0 up, within
//     about 1/500 of a last place for 10^-1 and 10^-2; and a decimal of at most two places
//     lies at least 1/200 of a last place from the midpoint between two numbers. So it
//     reads back as r.
//   - Below 10^11 a last place is under 2^-16, so no other decimal of two places or fewer
//     reads back as r: h / 100 is also the shortest text of r, the one other programs give.
// tests/unit/db_real_text_test.cpp holds the two conversions to each other over a few
// hundred thousand numbers of every shape, those left to the engine among them.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// The engine's text of `value` in `scratch` when the value is one that the rule above
// covers; false, with `scratch` unspecified, for any other, which the engine must write.
// Integer arithmetic only: a 32-bit build does its floating point on the x87 unit, which
// the emulation of these machines runs at a fraction of the speed.
inline bool ShortRealText(double value, std::string& scratch, std::string_view& text) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = bits >> 63;
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF) - 1023;  // r in [2^e, 2^(e+1))
    if (exponent == -1023 && (bits << 1) == 0) {  // zero, and minus zero, written unsigned
        text = "0.0";
        return true;
    }
    // From 2^-7, just under 0.01, to 2^37, past which h would have 14 digits; the shifts
    // below need that range. Infinity, NaN and subnormal numbers are outside it.
    if (exponent < -7 || exponent >= 37) return false;
    // r = m 2^-s with m of 53 bits and s = 52 - e, so 100 r = 100 m / 2^s: h is that
    // rounded, and 100 m - h 2^s is how far h / 100 lies from r, in hundredths of r's
    // last place.
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
    const int shift = 52 - exponent;
    const std::uint64_t scaled = 100 * mantissa;  // below 2^60
    const std::uint64_t hundredths = (scaled + (std::uint64_t{1} << (shift - 1))) >> shift;
    if (hundredths == 0 || hundredths >= 10'000'000'000'000) return false;
    // h / 100 reads back as r when it lies within half a last place of r. Never exactly
    // half way, and never just below a power of two, where the places below are half as
    // large: a decimal of two places is the power itself or lies 0.005 or more from it.
    const auto excess = static_cast<std::int64_t>(scaled - (hundredths << shift));
    if (excess >= 50 || excess <= -50) return false;

    // "-", up to 11 digits, ".", up to 2 digits. Most amounts fit in 32 bits, whose
    // division a 32-bit program does in one instruction instead of a call.
    char shown[16];
    char* at = shown;
    if (negative) *at++ = '-';
    int cents;
    char* const wholeStart = at;
    if (hundredths <= UINT32_MAX) {
        const auto small = static_cast<std::uint32_t>(hundredths);
        at = std::to_chars(at, shown + sizeof shown, small / 100).ptr;
        cents = static_cast<int>(small % 100);
    } else {
        at = std::to_chars(at, shown + sizeof shown, hundredths / 100).ptr;
        cents = static_cast<int>(hundredths % 100);
    }
    // Digits before the point as the engine counts them: 0 for 0.1 to 0.99, -1 below.
    int beforePoint = static_cast<int>(at - wholeStart);
    if (*wholeStart == '0') beforePoint = cents < 10 ? -1 : 0;
    *at++ = '.';
    *at++ = static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0) *at++ = static_cast<char>('0' + cents % 10);

    // Half a unit of r's last place in units of the 16th digit, 2^(e-53) 10^(16 - digits
    // before the point), under 0.9: 10^(17 - digits) < 9 2^(53-e). It is not for r just
    // above 2^13, 2^23 and 2^33, whose texts begin with 8 or 9: the engine writes those.
    constexpr auto kPowersOfTen = [] {
        std::array<std::uint64_t, 19> powers{};
        std::uint64_t power = 1;
        for (auto& each : powers) {
            each = power;
            power *= 10;
        }
        return powers;
    }();
    if (kPowersOfTen[static_cast<std::size_t>(17 - beforePoint)] >=
        9 * (std::uint64_t{1} << (53 - exponent)))
        return false;

    scratch.assign(shown, at);
    text = scratch;
    return true;
}
