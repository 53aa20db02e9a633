// The query history and the remembered database directory: loaded from the settings file
// at start-up, kept in AppState and the drop-down list of QueryCombo while the program
// runs, written back at shutdown. One settings call per value.
#include "settings/query_history.h"

#include <string>

#include "base/app_state.h"
#include "base/ids.h"
#include "gui/gui.h"
#include "settings/settings_file.h"

namespace {

constexpr std::size_t kHistoryLimit = 101;
const std::string kDirGroup = "Last Dir";
const std::string kDirKey = "Last Database Dir";
const std::string kQueriesGroup = "Queries";

std::string QueryKey(std::size_t position) {
    return "Query " + std::to_string(position);
}

// The settings file holds one value per line, so a query goes there on one line: each line
// break (CR LF, CR or LF) becomes one space. SQL reads a line break and a space alike, except
// inside a string literal, which then holds a space where it held the line break.
std::string OnOneLine(const std::string& text) {
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        line += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    return line;
}

void AppendToHistory(const std::string& text) {
    AppState.QueryHistory.push_back(text);
    gui::AddItem(QueryCombo, text);
}

}  // namespace

// Empty values (missing keys, blank texts) are skipped and the later keys still read, so
// the history closes up over the gaps.
void LoadSettings() {
    AppState.LastDatabaseDir = ReadSetting(kDirGroup, kDirKey);
    for (std::size_t n = 0; n < kHistoryLimit; ++n) {
        std::string text = ReadSetting(kQueriesGroup, QueryKey(n));
        if (!text.empty()) AppendToHistory(text);
    }
}

void RememberQuery() {
    if (AppState.QueryHistory.size() >= kHistoryLimit) {
        AppState.QueryHistory.erase(AppState.QueryHistory.begin());
        gui::RemoveItem(QueryCombo, 0);
    }
    AppendToHistory(AppState.QueryText);
}

// Keys past the history's length stay in the file as they are. The queries in the history
// keep their line breaks for the rest of the session; only the file gets them as spaces.
void SaveSettings() {
    WriteSetting(kDirGroup, kDirKey, AppState.LastDatabaseDir);
    for (std::size_t i = 0; i < AppState.QueryHistory.size(); ++i) {
        WriteSetting(kQueriesGroup, QueryKey(i), OnOneLine(AppState.QueryHistory[i]));
    }
}
