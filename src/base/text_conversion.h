// Text between the program's 8-bit strings and UTF-8, for the database layer and the settings
// file alike.
#pragma once

#include <string>
#include <string_view>

// Each byte as the code point of the same number, written as UTF-8.
std::string Latin1ToUtf8(std::string_view text);
// UTF-8 back to one byte per character; characters above U+00FF become "?".
std::string Utf8ToLatin1(std::string_view bytes);
// Utf8ToLatin1 appending to `out`, so that a caller can reuse one buffer.
void AppendLatin1(std::string_view bytes, std::string& out);
