// Opening a database file and browsing its schema: the table list, the columns of one
// table with their declared types, the table's record count, and the two SELECT templates
// written into the query box. Names are kept as the database has them beside what the lists
// show, and items are taken by their place in the list: a name with characters that 8-bit
// text lacks is shown with "?" for them, but its table still lists its columns and counts.
#include "db/schema_browser.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/app_state.h"
#include "base/ids.h"
#include "base/status.h"
#include "base/text_conversion.h"
#include "db/db_access.h"
#include "db/statement_status.h"
#include "gui/gui.h"

namespace {

constexpr char CancelledMessage[] =
    "The opening of the selected database was cancelled by the user";
constexpr char NoTableNamesMessage[] = "The table names could not be retrieved";
constexpr char NoColumnsMessage[] = "The column information could not be retrieved";
constexpr char NoCountMessage[] = "Could not get the number of records in the database";
constexpr char UnwritableNameMessage[] = "] holds characters that cannot be written in a query";
// The count field when the engine could not count the records: no number, not even 0.
constexpr char UnknownCount[] = "?";
// After "The database " and the path.
constexpr char NotOpenedEnd[] = " could not be opened";
constexpr char NeedsWritingEnd[] =
    " could not be opened, it cannot be read without writing in its folder";
constexpr char ReadOnlyEnd[] = " was opened for reading only, it cannot be written";

// How a schema statement ended: whole, failed (or never ran), or cut by the stop key.
enum class StatementEnd { Whole, Failed, Stopped };

// The end of the last statement on Db, given whether it was had whole.
StatementEnd EndOfStatement(bool whole) {
    if (whole) return StatementEnd::Whole;
    return DbStoppedByUser(AppState.Db) ? StatementEnd::Stopped : StatementEnd::Failed;
}

// A statement that the stop key cut says so instead of its failure message; the key alone,
// given when no statement ran or after the engine's last look at it, changes nothing.
void ShowFailure(StatementEnd end, const char* message) {
    if (end == StatementEnd::Stopped)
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

std::string RecordCountStatement(const std::string& storedTable) {
    return "SELECT count(record) AS totalrecs FROM " + QuotedIdentifier(storedTable);
}

bool IsAsciiLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The two templates, with the names as TemplateName writes them.
std::string TableTemplateText(const std::string& table) {
    return "SELECT * FROM " + table + " WHERE ";
}
std::string ColumnTemplateText(const std::string& column, const std::string& table) {
    return "SELECT " + column + " FROM " + table + " WHERE ";
}

// Where a template puts a name: after SELECT (the column template's column), or between FROM
// and WHERE (the table of either template).
enum class NamePlace { Column, Table };

// Whether the engine reads a keyword, written bare where `place` puts it, as the name it is.
// The engine still takes many of its keywords for names (key, desc, row, temp, ...), some not
// in every place (current_time after SELECT is the time of day): the template itself,
// completed with a condition, is run on a table and a column of that name holding one value,
// and must give that value.
bool EngineReadsBare(const std::string& keyword, NamePlace place) {
    constexpr char Marker[] = "name";
    const std::string quoted = QuotedIdentifier(keyword);
    const std::string query = place == NamePlace::Column ? ColumnTemplateText(keyword, quoted)
                                                         : TableTemplateText(keyword);
    const std::string setup = "CREATE TABLE " + quoted + "(" + quoted + "); INSERT INTO " + quoted +
                              " VALUES ('" + Marker + "')";
    return DbFirstValueInMemory(setup, query + "1") == Marker;
}

// Whether SQL reads the text, unquoted, as one name and as this name where `place` puts it:
// letters, digits and underscores, not a digit first, and no keyword but one that the engine
// reads there as a name. Bytes above 0x7F (letters of other alphabets, in the engine's UTF-8)
// are part of a name to the engine.
bool StandsBare(const std::string& name, NamePlace place) {
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (!(IsAsciiLetter(byte) || (byte >= '0' && byte <= '9') || byte == '_' || byte >= 0x80))
            return false;
    }
    return !DbIsKeyword(name) || EngineReadsBare(name, place);
}

// The name as a template writes it: as it stands where SQL reads it so (orders, key), else as
// a quoted identifier ("order items", "select"); empty stays empty.
std::string TemplateName(const std::string& name, NamePlace place) {
    return name.empty() || StandsBare(name, place) ? name : QuotedIdentifier(name);
}

// The 8-bit text of a name as the database has it, when that text gives the name back whole;
// false for a name with characters that 8-bit text lacks (or bytes that are no UTF-8), which
// no text in the query box can name.
bool WritableName(const std::string& stored, std::string& text) {
    text = Utf8ToLatin1(stored);
    return Latin1ToUtf8(text) == stored;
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

// Fills ColumnList and ColumnInfo from the table_info pragma of CurrentTable; unless the
// listing was had whole, both keep their contents. Without a current table no statement runs
// and the listing has failed.
StatementEnd ListColumns() {
    if (AppState.CurrentTable.empty()) return StatementEnd::Failed;
    const std::string statement =
        "PRAGMA table_info(" + QuotedIdentifier(AppState.CurrentTableStored) + ")";
    if (!DbQueryUtf8(AppState.Db, statement)) return EndOfStatement(false);
    std::vector<ColumnInfoEntry> columns;
    while (DbNextRow(AppState.Db)) {
        columns.push_back({DbColumnText(AppState.Db, 1), DbColumnText(AppState.Db, 2),
                           DbColumnStored(AppState.Db, 1)});
    }
    // A listing cut short by the engine (lock, damaged file) must not pass for a whole one.
    const StatementEnd end = EndOfStatement(DbLastStepOk(AppState.Db));
    DbFinish(AppState.Db);
    if (end != StatementEnd::Whole) return end;
    std::vector<std::string> shown;
    shown.reserve(columns.size());
    for (const ColumnInfoEntry& entry : columns) shown.push_back(entry.Name);
    gui::SetItems(ColumnList, shown);
    AppState.ColumnInfo = std::move(columns);
    return StatementEnd::Whole;
}

// The names of the database's tables but "sqlite_sequence", ascending, as the database has
// them; they count only when had whole.
StatementEnd ReadTableNames(std::vector<std::string>& names) {
    if (!DbQuery(AppState.Db, "Select name FROM sqlite_master WHERE type='table' ORDER BY name"))
        return EndOfStatement(false);
    while (DbNextRow(AppState.Db)) {
        std::string name = DbColumnStored(AppState.Db, 0);
        if (name != "sqlite_sequence") names.push_back(std::move(name));
    }
    const StatementEnd end = EndOfStatement(DbLastStepOk(AppState.Db));
    DbFinish(AppState.Db);
    return end;
}

// Makes the item of TableList at `index` (-1 for none) the current table.
void ChooseTable(int index) {
    AppState.CurrentTable = index >= 0 ? gui::ItemText(TableList, index) : std::string();
    const auto& stored = AppState.StoredTableNames;
    AppState.CurrentTableStored = index >= 0 && static_cast<std::size_t>(index) < stored.size()
                                      ? stored[static_cast<std::size_t>(index)]
                                      : Latin1ToUtf8(AppState.CurrentTable);
}

// Whether the current table, as listed, has a column that the record-count statement names
// (SQL matches names without regard to the case of ASCII letters).
bool HasRecordColumn() {
    constexpr std::string_view Record = "record";
    for (const ColumnInfoEntry& entry : AppState.ColumnInfo) {
        const std::string& name = entry.StoredName;
        if (name.size() == Record.size() &&
            std::equal(name.begin(), name.end(), Record.begin(), [](char a, char b) {
                return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
            }))
            return true;
    }
    return false;
}

// Shows the record count of the listed table in the count field, then the table's name. A
// table without a column named record counts 0: its count statement cannot be prepared. A
// count that the engine could not finish, or that the stop key cut, is no number: the count
// field says so, and the message of the failure stays in view. True when the table's name
// is shown.
bool ShowRecordCount() {
    const std::optional<std::string> count =
        CountRecords(RecordCountStatement(AppState.CurrentTableStored));
    const bool noRecordColumn = !count && !DbStoppedByUser(AppState.Db) && !HasRecordColumn();
    if (!count && !noRecordColumn) {
        ShowStatus(StatusCount, UnknownCount);
        return false;
    }
    ShowStatus(StatusCount, count ? *count : "0");
    ShowStatus(StatusInfo, "Current table name is [ " + AppState.CurrentTable + "]");
    return true;
}

// ShowTableColumns; true when the columns were listed and counted whole.
bool ListTableColumns() {
    if (AppState.SelectFirstTable == 1) {
        if (gui::ItemCount(TableList) > 0) {
            ChooseTable(0);
            gui::SelectItem(TableList, 0);
            AppState.SelectFirstTable = 0;
        }
    } else {
        ChooseTable(gui::SelectedItem(TableList));
    }
    ShowStatementRunning();
    const StatementEnd end = ListColumns();
    AppState.LastAction = "GetColumnName";
    if (end == StatementEnd::Whole) return ShowRecordCount();
    ShowFailure(end, NoColumnsMessage);
    return false;
}

// ShowStatus(StatusError) for a name that no template can write; false then.
bool NameWritable(const std::string& stored, std::string& text) {
    if (WritableName(stored, text)) return true;
    ShowStatus(StatusError, "The name [" + text + UnwritableNameMessage);
    return false;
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
    DbOpenProblem problem = DbOpenProblem::CannotOpen;
    AppState.Db = DbOpen(AppState.LastOpenedPath, &problem);
    const std::string database = "The database " + AppState.LastOpenedPath;
    if (!AppState.Db) {
        ShowStatus(StatusError,
                   database + (problem == DbOpenProblem::CannotReadWithoutWriting ? NeedsWritingEnd
                                                                                  : NotOpenedEnd));
        return;
    }
    AppState.SelectFirstTable = 1;
    ShowStatus(StatusInfo, database + " was opened successfully, program ready");
    GetTableNames();
    // A database that can only be read says so in place of the first table's name, once its
    // table has been listed and counted without an error to show.
    if (ListTableColumns() && DbReadOnly(AppState.Db))
        ShowStatus(StatusInfo, database + ReadOnlyEnd);
}

void GetTableNames() {
    std::vector<std::string> names;
    ShowStatementRunning();
    const StatementEnd end = ReadTableNames(names);
    if (end == StatementEnd::Whole) {
        std::vector<std::string> shown;
        shown.reserve(names.size());
        for (const std::string& name : names) shown.push_back(Utf8ToLatin1(name));
        gui::SetItems(TableList, shown);
        AppState.StoredTableNames = std::move(names);
    } else {
        ShowFailure(end, NoTableNamesMessage);
    }
    AppState.LastAction = "GetTableNames";
}

void ShowTableColumns() {
    ListTableColumns();
}

std::optional<std::string> CountRecords(const std::string& utf8Statement) {
    std::string answer;
    bool counted = DbQueryUtf8(AppState.Db, utf8Statement);
    if (counted) {
        while (DbNextRow(AppState.Db)) answer = DbColumnText(AppState.Db, 0);
        counted = DbLastStepOk(AppState.Db);
        DbFinish(AppState.Db);
    }
    if (!counted) {
        ShowFailure(EndOfStatement(false), NoCountMessage);
        return std::nullopt;
    }
    return answer;
}

// ColumnList holds the names of ColumnInfo in its order, so the selected item's entry is the
// one at its place: two names that read alike in 8-bit text are still two columns.
void ShowColumnType() {
    const int selected = gui::SelectedItem(ColumnList);
    AppState.CurrentColumn = selected >= 0 ? gui::ItemText(ColumnList, selected) : std::string();
    AppState.CurrentColumnStored.clear();
    const auto index = static_cast<std::size_t>(selected);
    if (selected < 0 || index >= AppState.ColumnInfo.size()) return;
    const ColumnInfoEntry& entry = AppState.ColumnInfo[index];
    if (entry.Name != AppState.CurrentColumn) return;
    AppState.CurrentColumnStored = entry.StoredName;
    ShowStatus(StatusInfo, " Column name [" + entry.Name + "], SQLite reported type is [" +
                               entry.DeclaredType + "]");
}

void TableQueryTemplate() {
    std::string table;
    if (!NameWritable(AppState.CurrentTableStored, table)) return;
    gui::SetGadgetText(QueryCombo, TableTemplateText(TemplateName(table, NamePlace::Table)));
    gui::SetFocus(QueryCombo);
}

void ColumnQueryTemplate() {
    std::string column, table;
    if (!NameWritable(AppState.CurrentColumnStored, column) ||
        !NameWritable(AppState.CurrentTableStored, table))
        return;
    gui::SetGadgetText(QueryCombo, ColumnTemplateText(TemplateName(column, NamePlace::Column),
                                                      TemplateName(table, NamePlace::Table)));
    gui::SetFocus(QueryCombo);
}

std::string DirectoryPart(const std::string& path) {
    const auto separator = path.find_last_of("\\/");
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}
