// The program's text is 8-bit (each byte a character of Latin-1); the engine's and the
// settings file's own text may be UTF-8. These convert between the two, byte for byte.
#include "base/text_conversion.h"

namespace {

bool IsContinuation(unsigned char byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

}  // namespace

std::string Latin1ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out.push_back(c);
        } else {
            out.push_back(static_cast<char>(0xC0 + (byte >> 6)));
            out.push_back(static_cast<char>(0x80 + (byte & 0x3F)));
        }
    }
    return out;
}

std::string Utf8ToLatin1(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    AppendLatin1(bytes, out);
    return out;
}

void AppendLatin1(std::string_view bytes, std::string& out) {
    const std::size_t size = bytes.size();
    std::size_t at = 0;
    auto byteAt = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // How many of the `wanted` bytes after the lead are continuation bytes, counted from the
    // first and stopping at the first that is not.
    auto leadingContinuations = [&](std::size_t wanted) {
        std::size_t count = 0;
        while (count < wanted && IsContinuation(byteAt(at + 1 + count))) ++count;
        return count;
    };
    while (at < size) {
        const unsigned char lead = byteAt(at);
        const std::size_t after = size - at - 1;
        if (lead < 0x80) {
            out.push_back(static_cast<char>(lead));
            at += 1;
        } else if (lead >= 0xC0 && lead <= 0xDF && after >= 1) {
            const unsigned char next = byteAt(at + 1);
            if (IsContinuation(next)) {
                const unsigned codePoint = ((lead & 0x1Fu) << 6) + (next & 0x3Fu);
                out.push_back(codePoint < 256 ? static_cast<char>(codePoint) : '?');
                at += 2;
            } else {
                out.push_back('?');
                at += 1;
            }
        } else if (lead >= 0xE0 && lead <= 0xEF && after >= 2) {
            out.push_back('?');
            at += 1 + leadingContinuations(2);
        } else if (lead >= 0xF0 && lead <= 0xF7 && after >= 3) {
            out.push_back('?');
            at += 1 + leadingContinuations(3);
        } else {
            at += 1;  // stray continuation, 0xF8..0xFF or a truncated sequence: dropped
        }
    }
}
