// The three 16x16 icons of the program (tray, information mark, counter mark), each kept as
// a complete 1,150-byte icon file: header, one directory entry, a 32-bit bitmap with alpha
// and its 1-bit mask.
#pragma once

#include <cstddef>
#include <span>

constexpr std::size_t IconFileSize = 1150;

// The icon file of TrayImage, InfoImage or CountImage; empty for any other number.
std::span<const unsigned char> EmbeddedIconFile(int image);
// Gives the three icons to the gadget library under their image numbers.
void DecodeEmbeddedImages();
