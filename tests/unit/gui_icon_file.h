// A complete 16 x 16, 32-bit icon file laid out as the program embeds its images (pixels
// all zero), for tests of the headless image decoding.
#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

inline std::vector<unsigned char> ValidIconFile() {
    std::vector<unsigned char> d(1150, 0);
    // File header (type 1, one image), directory entry (16 x 16, 1 plane, 32 bits,
    // 1,128 bytes at offset 22), then the start of the 40-byte bitmap header (16 x 32).
    const unsigned char head[] = {0, 0,  1, 0,    1, 0, 16, 16, 0, 0, 1,
                                  0, 32, 0, 0x68, 4, 0, 0,  22, 0, 0, 0};
    const unsigned char bitmap[] = {40, 0, 0, 0, 16, 0, 0, 0, 32, 0, 0, 0, 1, 0, 32, 0};
    std::copy(std::begin(head), std::end(head), d.begin());
    std::copy(std::begin(bitmap), std::end(bitmap), d.begin() + 22);
    return d;
}
