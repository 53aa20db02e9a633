// A real number's text as the engine writes it, made without the engine for the numbers
// with at most two digits after the point: amounts of money, counts and most measures.
// The engine's own conversion goes through its general number formatting, about 900
// instructions a value (callgrind), a fifth of a fill of the benchmark's table, where the
// shortest decimal text that reads back as the number costs about a tenth of that.
//
// The engine writes a real number with 17 significant digits, then shortens that text when
// its 15th and 16th digits are both 9 (rounding up where the 9s begin) or its 14th to 16th
// are 0 (cutting the 0s), provided the shorter text reads back as the same number; it shows
// the digits in plain notation from 1e-4 up to 1e17, with at least one digit after the
// point. For a number whose shortest text has at most 13 significant digits, at most two of
// them after the point, both texts are that shortest one:
//   - The number lies within half a unit of its last place (2^-53 of itself) of the shortest
//     decimal d. Where that distance is under 0.9 units of the 16th digit (checked below),
//     the 14th to 16th of the engine's 17 digits are all 0 (the number above d) or all 9
//     (below it), so the engine takes the shortened text, which is d when d reads back as
//     the number in the engine's own reading.
//   - That reading multiplies by a power of ten kept to 64 bits, which is exact for the
//     powers from 10^0 up and within about 1/500 of a last place for 10^-1 and 10^-2,
//     while a decimal of at most two places lies at least 1/200 of a last place away from
//     the midpoint between two numbers: so it reads back as the number itself.
// tests/unit/db_real_text_test.cpp holds both conversions to each other over a few hundred
// thousand numbers of every shape, those the engine is left to write among them.
#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

// The engine's text of `value` in `scratch` when the value is one that the rule above
// covers; false, with `scratch` unspecified, for any other, which the engine must write.
inline bool ShortRealText(double value, std::string& scratch, std::string_view& text) {
    if (value == 0) {  // minus zero included, which the engine writes without its sign
        text = "0.0";
        return true;
    }
    if (!std::isfinite(value)) return false;
    const double magnitude = std::fabs(value);
    // The shortest text that reads back as the number: "D.DDDDe+XX", or "De+XX".
    char shortest[32];
    const char* const end =
        std::to_chars(shortest, shortest + sizeof shortest, magnitude,
                      std::chars_format::scientific)
            .ptr;
    const char* mark = shortest + 1;
    char digits[13];
    int significant = 1;
    digits[0] = shortest[0];
    if (*mark == '.') {
        while (*++mark != 'e') {
            if (significant == 13) return false;
            digits[significant++] = *mark;
        }
    }
    int exponent = 0;
    const char* exponentText = mark + 1 + (mark[1] == '+');
    if (std::from_chars(exponentText, end, exponent).ptr != end) return false;
    const int beforePoint = exponent + 1;  // digits before the point; 0 or less below 1
    if (significant - beforePoint > 2 || beforePoint > 16) return false;
    // Half a unit of the number's last place, in units of the 16th digit of its decimal
    // text: 2^(e-54) for a number in [2^(e-1), 2^e), times 10^(16 - beforePoint). Under 0.9
    // but for numbers just above a power of two whose text begins with 8 or 9, like those
    // from 2^53 = 9.007e15 on: the engine writes those.
    constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,
                                       1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13,
                                       1e14, 1e15, 1e16, 1e17};
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent);
    if (std::ldexp(kPowersOfTen[16 - beforePoint], binaryExponent - 54) >= 0.9) return false;

    const std::string_view shown(digits, static_cast<std::size_t>(significant));
    scratch.clear();
    if (value < 0) scratch.push_back('-');
    if (beforePoint <= 0) {
        scratch.append("0.");
        scratch.append(static_cast<std::size_t>(-beforePoint), '0');
        scratch.append(shown);
    } else if (beforePoint >= significant) {
        scratch.append(shown);
        scratch.append(static_cast<std::size_t>(beforePoint - significant), '0');
        scratch.append(".0");
    } else {
        scratch.append(shown.substr(0, static_cast<std::size_t>(beforePoint)));
        scratch.push_back('.');
        scratch.append(shown.substr(static_cast<std::size_t>(beforePoint)));
    }
    text = scratch;
    return true;
}
