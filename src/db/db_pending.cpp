// Placeholder definitions until the database code lands (removed then).
#include "db/db_access.h"
#include "db/query_runner.h"
#include "db/schema_browser.h"

// Gives the database calls bodies that reach no engine and keep no state: opening yields none,
// queries fail, and reads come back empty or 0.
DbHandle DbOpen(const std::string&) { return nullptr; }
bool DbQuery(DbHandle, const std::string&) { return false; }
bool DbNextRow(DbHandle) { return false; }
// With DbNextRow answering false, true here reads as a clean end after zero rows, which FillRows
// takes as Complete instead of an engine error.
bool DbLastStepOk(DbHandle) { return true; }
int DbColumnCount(DbHandle) { return 0; }
std::string DbColumnName(DbHandle, int) { return {}; }
std::string DbColumnText(DbHandle, int) { return {}; }
void DbFinish(DbHandle) {}
void DbCloseAll() {}
// Copies the bytes unconverted, which matches real conversion only for ASCII: 0xE9 stays one byte
// where UTF-8 has C3 A9.
std::string Latin1ToUtf8(std::string_view t) { return std::string(t); }
std::string Utf8ToLatin1(std::string_view t) { return std::string(t); }
void OpenDatabase() {}
void GetTableNames() {}
void ShowTableColumns() {}
std::string CountRecords(const std::string&) { return {}; }
void ShowColumnType() {}
void TableQueryTemplate() {}
void ColumnQueryTemplate() {}
std::string DirectoryPart(const std::string&) { return {}; }
void RunQuery() {}
