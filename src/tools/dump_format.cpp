// The characters of the export window's two drop-down lists, and the dump's write buffer.
// The buffer is filled straight from the grid's cell views, so a line never becomes a
// string of its own and a cell costs one copy (two or more when it holds the delimiter).
#include "tools/dump_format.h"

#include <cstring>

namespace {

template <std::size_t N>
char CharacterFor(const DumpChoice (&choices)[N], const std::string& entry) {
    for (const DumpChoice& choice : choices)
        if (entry == choice.entry) return choice.character;
    return 0;
}

}  // namespace

char DelimiterCharacter(const std::string& entry) {
    return CharacterFor(DelimiterChoices, entry);
}
char SeparatorCharacter(const std::string& entry) {
    return CharacterFor(SeparatorChoices, entry);
}

DumpBuffer::DumpBuffer(sys::File& file) : file_(file), buffer_(Capacity) {}

void DumpBuffer::WriteOut(const char* bytes, std::size_t size) {
    if (failed_ || size == 0) return;
    if (!file_.Write(bytes, size)) failed_ = true;
}

void DumpBuffer::PutBytes(const char* bytes, std::size_t size) {
    if (size <= Capacity - used_) {
        std::memcpy(buffer_.data() + used_, bytes, size);
        used_ += size;
        return;
    }
    Flush();
    if (size >= Capacity) {
        WriteOut(bytes, size);
    } else {
        std::memcpy(buffer_.data(), bytes, size);
        used_ = size;
    }
}

// A value too large for the room left: written in pieces, each delimiter inside it doubled
// by writing the piece up to and including it and then the delimiter once more.
void DumpBuffer::PutValueInPieces(std::string_view value, char delimiter) {
    Put(delimiter);
    const char* start = value.data();
    const char* const end = start + value.size();
    while (start != end) {
        const void* found = std::memchr(start, delimiter, static_cast<std::size_t>(end - start));
        if (found == nullptr) {
            PutBytes(start, static_cast<std::size_t>(end - start));
            break;
        }
        const char* after = static_cast<const char*>(found) + 1;
        PutBytes(start, static_cast<std::size_t>(after - start));
        Put(delimiter);
        start = after;
    }
    Put(delimiter);
}

bool DumpBuffer::Flush() {
    WriteOut(buffer_.data(), used_);
    used_ = 0;
    return !failed_;
}
