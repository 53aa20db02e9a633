// Opening a database file and browsing its schema: the table list, the columns of one
// table with their declared types, the table's record count, and the two SELECT templates
// written into the query box.
#include "db/schema_browser.h"

#include <string>
#include <vector>

#include "base/app_state.h"
#include "base/ids.h"
#include "base/pump.h"
#include "base/status.h"
#include "db/db_access.h"
#include "db/statement_status.h"
#include "gui/gui.h"

namespace {

constexpr char CancelledMessage[] =
    "The opening of the selected database was cancelled by the user";
constexpr char NoTableNamesMessage[] = "The table names could not be retrieved";
constexpr char NoColumnsMessage[] = "The column information could not be retrieved";
constexpr char NoCountMessage[] = "Could not get the number of records in the database";

// A statement that failed because the user stopped it says so instead of its failure.
void ShowFailure(const char* message) {
    if (StopRequested())
        ShowStatementStopped();
    else
        ShowStatus(StatusError, message);
}

// The name as an SQL identifier in double quotes, inner double quotes doubled, so that
// names with blanks, quotes or brackets reach the engine whole.
std::string QuotedIdentifier(const std::string& name) {
    std::string quoted = "\"";
    for (const char c : name) {
        quoted.push_back(c);
        if (c == '"') quoted.push_back('"');
    }
    quoted.push_back('"');
    return quoted;
}

std::string RecordCountStatement(const std::string& table) {
    return "SELECT count(record) AS totalrecs FROM " + QuotedIdentifier(table);
}

// The open dialog starts where the last database was chosen: the remembered directory split
// at its last separator into start folder and file-name text.
gui::OpenFileRequest DatabaseOpenRequest() {
    gui::OpenFileRequest request;
    request.title = "Database to open";
    request.filter = "Database file (*.*)|*.*";
    const std::string& remembered = AppState.LastDatabaseDir;
    const auto separator = remembered.find_last_of("\\/");
    if (separator == std::string::npos) {
        request.fileName = remembered;
    } else {
        request.startFolder = remembered.substr(0, separator);
        request.fileName = remembered.substr(separator + 1);
    }
    return request;
}

// Fills ColumnList and ColumnInfo from the table_info pragma of CurrentTable; false when the
// listing could not be had whole (then both keep their contents).
bool ListColumns() {
    if (AppState.CurrentTable.empty()) return false;
    if (!DbQuery(AppState.Db, "PRAGMA table_info(" + QuotedIdentifier(AppState.CurrentTable) + ")"))
        return false;
    std::vector<ColumnInfoEntry> columns;
    while (DbNextRow(AppState.Db))
        columns.push_back({DbColumnText(AppState.Db, 1), DbColumnText(AppState.Db, 2)});
    // A listing cut short by the engine (lock, damaged file) must not pass for a whole one.
    const bool complete = DbLastStepOk(AppState.Db);
    DbFinish(AppState.Db);
    if (!complete) return false;
    gui::ClearItems(ColumnList);
    for (const ColumnInfoEntry& entry : columns) gui::AddItem(ColumnList, entry.Name);
    AppState.ColumnInfo = std::move(columns);
    return true;
}

// The names of the database's tables but "sqlite_sequence", ascending; false when they could
// not be had whole.
bool ReadTableNames(std::vector<std::string>& names) {
    if (!DbQuery(AppState.Db, "Select name FROM sqlite_master WHERE type='table' ORDER BY name"))
        return false;
    while (DbNextRow(AppState.Db)) {
        std::string name = DbColumnText(AppState.Db, 0);
        if (name != "sqlite_sequence") names.push_back(std::move(name));
    }
    const bool complete = DbLastStepOk(AppState.Db);
    DbFinish(AppState.Db);
    return complete;
}

}  // namespace

void OpenDatabase() {
    AppState.LastOpenedPath = gui::OpenFileDialog(DatabaseOpenRequest());
    if (AppState.LastOpenedPath.empty()) {
        ShowStatus(StatusInfo, CancelledMessage);
        return;
    }
    AppState.LastDatabaseDir = DirectoryPart(AppState.LastOpenedPath);
    // Nothing uses the previous connection again: let its file go before the next one opens.
    DbClose(AppState.Db);
    AppState.Db = DbOpen(AppState.LastOpenedPath);
    if (!AppState.Db) {
        ShowStatus(StatusError, "The database " + AppState.LastOpenedPath + " could not be opened");
        return;
    }
    AppState.SelectFirstTable = 1;
    ShowStatus(StatusInfo, "The database " + AppState.LastOpenedPath +
                               " was opened successfully, program ready");
    GetTableNames();
    ShowTableColumns();
}

void GetTableNames() {
    std::vector<std::string> names;
    ShowStatementRunning();
    if (ReadTableNames(names)) {
        gui::ClearItems(TableList);
        for (const std::string& name : names) gui::AddItem(TableList, name);
    } else {
        ShowFailure(NoTableNamesMessage);
    }
    AppState.LastAction = "GetTableNames";
}

void ShowTableColumns() {
    if (AppState.SelectFirstTable == 1) {
        if (gui::ItemCount(TableList) > 0) {
            AppState.CurrentTable = gui::ItemText(TableList, 0);
            gui::SelectItem(TableList, 0);
            AppState.SelectFirstTable = 0;
        }
    } else {
        const int selected = gui::SelectedItem(TableList);
        AppState.CurrentTable = selected >= 0 ? gui::ItemText(TableList, selected) : std::string();
    }
    ShowStatementRunning();
    if (!ListColumns()) {
        ShowFailure(NoColumnsMessage);
    } else {
        ShowStatus(StatusCount, CountRecords(RecordCountStatement(AppState.CurrentTable)));
        // A stopped count keeps its message in view.
        if (!StopRequested())
            ShowStatus(StatusInfo, "Current table name is [ " + AppState.CurrentTable + "]");
    }
    AppState.LastAction = "GetColumnName";
}

std::string CountRecords(const std::string& statementText) {
    std::string answer;
    bool counted = DbQuery(AppState.Db, statementText);
    if (counted) {
        while (DbNextRow(AppState.Db)) answer = DbColumnText(AppState.Db, 0);
        counted = DbLastStepOk(AppState.Db);
        DbFinish(AppState.Db);
    }
    if (!counted) {
        ShowFailure(NoCountMessage);
        return "0";
    }
    return answer;
}

void ShowColumnType() {
    const int selected = gui::SelectedItem(ColumnList);
    AppState.CurrentColumn = selected >= 0 ? gui::ItemText(ColumnList, selected) : std::string();
    for (const ColumnInfoEntry& entry : AppState.ColumnInfo) {
        if (entry.Name == AppState.CurrentColumn) {
            ShowStatus(StatusInfo, " Column name [" + entry.Name + "], SQLite reported type is [" +
                                       entry.DeclaredType + "]");
        }
    }
}

void TableQueryTemplate() {
    gui::SetGadgetText(QueryCombo, "SELECT * FROM " + AppState.CurrentTable + " WHERE ");
    gui::SetFocus(QueryCombo);
}

void ColumnQueryTemplate() {
    gui::SetGadgetText(QueryCombo, "SELECT " + AppState.CurrentColumn + " FROM " +
                                       AppState.CurrentTable + " WHERE ");
    gui::SetFocus(QueryCombo);
}

std::string DirectoryPart(const std::string& path) {
    const auto separator = path.find_last_of("\\/");
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}
