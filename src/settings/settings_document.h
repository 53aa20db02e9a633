// The in-memory image of one settings file: parsed from the file's bytes, looked up and
// changed by group and key, and turned back into the whole file text. It knows nothing of
// files, so that it can be tested and fuzzed on bytes alone.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class SettingsDocument {
  public:
    // An empty document: no lines, 8-bit text, the head area current.
    SettingsDocument() = default;
    // Parses the whole content of a file. A content that begins with the UTF-8 byte-order
    // mark makes a UTF-8 document, whose texts are held as they stand in the file.
    explicit SettingsDocument(std::string_view content);

    // Makes the group current (the head area for the empty name). True when it exists;
    // otherwise the name waits as the pending group until SetValue creates it.
    bool SelectGroup(const std::string& name);
    // The value of the first entry of the current group whose key equals `key` (ASCII
    // letters compared without case), without blanks at either end; `fallback` when the
    // group or the key does not exist.
    std::string GetValue(const std::string& key, const std::string& fallback) const;
    // Overwrites the key and value of the entry GetValue would find, or inserts a new
    // entry at the end of the current group's section (creating a pending group first).
    void SetValue(const std::string& key, const std::string& value);

    bool Modified() const { return modified_; }
    bool Utf8() const { return utf8_; }

    // The whole file text: the byte-order mark and CR LF first for a UTF-8 document, then
    // one line per group, comment and entry, each ended by CR LF.
    std::string Serialise() const;

  private:
    enum class LineKind { Group, Comment, Entry };
    struct Line {
        LineKind kind;
        std::string text;   // group name, comment text or entry key
        std::string value;  // entries only
    };
    static constexpr std::size_t kHeadArea = static_cast<std::size_t>(-1);

    void Parse(std::string_view text);
    // First line of the current section and the line that ends it (the next group line,
    // or the end of the lines).
    std::size_t SectionBegin() const;
    std::size_t SectionEnd() const;
    // Index of the entry found for the key (already in the document's encoding), or the
    // section's end when there is none.
    std::size_t FindEntry(std::string_view key) const;
    std::string ToDocument(const std::string& text) const;

    std::vector<Line> lines_;
    std::size_t currentGroup_ = kHeadArea;  // index of a group line, or the head area
    std::string pendingGroup_;              // in the document's encoding
    bool hasPendingGroup_ = false;
    bool utf8_ = false;
    bool modified_ = false;
};
