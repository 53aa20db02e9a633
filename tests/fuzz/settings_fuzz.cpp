// libFuzzer target for the settings document: arbitrary bytes are parsed and rewritten.
// Aborts when a rewrite of the rewrite differs from the rewrite, or when a value just set
// does not read back; the sanitizers catch everything else.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings/settings_document.h"

namespace {

std::string Rewrite(std::string_view content) {
    return SettingsDocument(content).Serialise();
}

// Whatever a document writes, parsing and writing it again gives the same bytes.
void CheckStable(std::string_view content) {
    std::string once = Rewrite(content);
    if (Rewrite(once) != once) std::abort();
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Cuts a piece off the front of the input, its length given by the input's first byte.
std::string TakePiece(std::string_view& input) {
    if (input.empty()) return {};
    std::size_t length = static_cast<unsigned char>(input.front()) % 16;
    input.remove_prefix(1);
    length = std::min(length, input.size());
    std::string piece(input.substr(0, length));
    input.remove_prefix(length);
    return piece;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    CheckStable(input);

    // A group, key and value from the front of the input, set in the document parsed from
    // the rest, as WriteSetting does.
    std::string group = TakePiece(input);
    std::string key = TakePiece(input);
    std::string value = TakePiece(input);
    SettingsDocument document(input);
    document.SelectGroup(group);
    document.GetValue(key, "");
    document.SetValue(key, value);
    if (document.GetValue(key, "<none>") != TrimBlanks(value)) std::abort();
    CheckStable(document.Serialise());
    return 0;
}
