// Parsing, lookup, change and rewriting of the settings document. Lines are held one by
// one, blank lines dropped; the rewrite normalises spacing and line ends.
#include "settings/settings_document.h"

#include "base/text_conversion.h"

namespace {

// Holds a settings text as a flat list of group, comment and entry lines, where a group's section
// runs from its line to the next group line. Parse fills the list, SelectGroup picks the section,
// and GetValue and SetValue work inside it through FindEntry. For a UTF-8 document, names and
// values passed in are converted from Latin-1 before they are compared or stored. An unknown group
// stays pending until SetValue creates it. Serialise writes the list back in one normal form.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Settings keys and group names ignore the case of A to Z only, whatever the code page.
char FoldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualFolded(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    }
    return true;
}

std::string_view TrimEnd(std::string_view text) {
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view TrimStart(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    return text;
}

}  // namespace

SettingsDocument::SettingsDocument(std::string_view content) {
    if (content.starts_with(kByteOrderMark)) {
        utf8_ = true;
        content.remove_prefix(kByteOrderMark.size());
    }
    Parse(content);
}

void SettingsDocument::Parse(std::string_view text) {
    std::size_t pos = 0;
    const std::size_t size = text.size();
    while (true) {
        while (pos < size && IsBlank(text[pos])) ++pos;
        if (pos == size) return;
        if (IsLineEnd(text[pos])) {
            while (pos < size && IsLineEnd(text[pos])) ++pos;
            continue;
        }
        std::size_t end = pos;
        while (end < size && !IsLineEnd(text[end])) ++end;
        // The line starts at a character that is neither a blank nor a line end, so it is not
        // empty and front() is valid.
        std::string_view line = text.substr(pos, end - pos);
        pos = end;

        if (line.front() == ';') {
            line.remove_prefix(1);
            // One space goes, matching the "; " that Serialise writes, so a comment does not gain
            // a space at each rewrite.
            if (!line.empty() && line.front() == ' ') line.remove_prefix(1);
            lines_.push_back({LineKind::Comment, std::string(line), {}});
        } else if (line.front() == '[') {
            line.remove_prefix(1);
            // Without a closing bracket, find gives npos and the rest of the line is the name.
            // Text after the bracket is dropped.
            lines_.push_back({LineKind::Group, std::string(line.substr(0, line.find(']'))), {}});
        } else {
            // The first '=' splits the line: "a = b=c" gives the key "a" and the value "b=c". A
            // line without one becomes a key with an empty value.
            std::size_t equals = line.find('=');
            std::string_view key = TrimEnd(line.substr(0, equals));
            std::string_view value;
            if (equals != std::string_view::npos) value = TrimStart(line.substr(equals + 1));
            lines_.push_back({LineKind::Entry, std::string(key), std::string(value)});
        }
    }
}

std::string SettingsDocument::ToDocument(const std::string& text) const {
    return utf8_ ? Latin1ToUtf8(text) : text;
}

bool SettingsDocument::SelectGroup(const std::string& name) {
    hasPendingGroup_ = false;
    pendingGroup_.clear();
    if (name.empty()) {
        currentGroup_ = kHeadArea;
        return true;
    }
    std::string wanted = ToDocument(name);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == LineKind::Group && EqualFolded(lines_[i].text, wanted)) {
            currentGroup_ = i;
            return true;
        }
    }
    // currentGroup_ keeps its old value here, so hasPendingGroup_ must be checked before the
    // section is used.
    pendingGroup_ = std::move(wanted);
    hasPendingGroup_ = true;
    return false;
}

std::size_t SettingsDocument::SectionBegin() const {
    return currentGroup_ == kHeadArea ? 0 : currentGroup_ + 1;
}

std::size_t SettingsDocument::SectionEnd() const {
    std::size_t i = SectionBegin();
    while (i < lines_.size() && lines_[i].kind != LineKind::Group) ++i;
    return i;
}

std::size_t SettingsDocument::FindEntry(std::string_view key) const {
    std::size_t end = SectionEnd();
    for (std::size_t i = SectionBegin(); i < end; ++i) {
        if (lines_[i].kind == LineKind::Entry && EqualFolded(lines_[i].text, key)) return i;
    }
    return end;
}

std::string SettingsDocument::GetValue(const std::string& key, const std::string& fallback) const {
    if (hasPendingGroup_) return fallback;
    std::size_t found = FindEntry(ToDocument(key));
    if (found == SectionEnd()) return fallback;
    // SetValue stores a value with its outer blanks, so trimming here gives the same result before
    // and after a rewrite.
    std::string_view value = TrimStart(lines_[found].value);
    if (!utf8_) return std::string(TrimEnd(value));
    return std::string(TrimEnd(Utf8ToLatin1(value)));
}

void SettingsDocument::SetValue(const std::string& key, const std::string& value) {
    if (hasPendingGroup_) {
        lines_.push_back({LineKind::Group, std::move(pendingGroup_), {}});
        // The new group is the last line, so its section is empty and the entry lands right after
        // it.
        currentGroup_ = lines_.size() - 1;
        pendingGroup_.clear();
        hasPendingGroup_ = false;
    }
    std::string documentKey = ToDocument(key);
    std::string documentValue = ToDocument(value);
    std::size_t found = FindEntry(documentKey);
    if (found == SectionEnd()) {
        // With the lines [A], x, [B] and A current, the section ends at index 2 and the entry goes
        // in ahead of [B]. Inserting behind the group line leaves currentGroup_ valid.
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(found),
                      {LineKind::Entry, std::move(documentKey), std::move(documentValue)});
    } else {
        lines_[found].text = std::move(documentKey);
        lines_[found].value = std::move(documentValue);
    }
    // Set even when the new value equals the old one; CloseSettings decides on the rewrite by this
    // flag.
    modified_ = true;
}

std::string SettingsDocument::Serialise() const {
    std::size_t size = utf8_ ? kByteOrderMark.size() + kLineEnd.size() : 0;
    // Five is the most a line adds: three for " = " and two for CR LF. Groups and comments add
    // four.
    for (const Line& line : lines_) size += line.text.size() + line.value.size() + 5;
    std::string out;
    out.reserve(size + kLineEnd.size());
    if (utf8_) {
        out += kByteOrderMark;
        // Parse skips this line end as a blank line, so it does not pile up over rewrites.
        out += kLineEnd;
    }
    for (const Line& line : lines_) {
        switch (line.kind) {
            case LineKind::Group:
                out += '[';
                out += line.text;
                out += ']';
                break;
            case LineKind::Comment:
                out += "; ";
                out += line.text;
                break;
            case LineKind::Entry:
                out += line.text;
                out += " = ";
                out += line.value;
                break;
        }
        out += kLineEnd;
    }
    // An 8-bit file whose first key happens to begin with the mark's three bytes would be
    // taken for a UTF-8 file when read next; a blank line in front keeps it 8-bit.
    if (!utf8_ && std::string_view(out).starts_with(kByteOrderMark)) out.insert(0, kLineEnd);
    return out;
}
