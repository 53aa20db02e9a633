// Opening a database and browsing its tables and columns.
#pragma once

#include <optional>
#include <string>

void OpenDatabase();
void GetTableNames();
void ShowTableColumns();
// Runs a statement given in the engine's UTF-8 (it names a table as the database has it) and
// answers the text of its first column in its last row; nothing, after reporting an error,
// when it cannot be prepared or stepped (or that the user stopped it, when the stop key cut
// it). It is the last statement on Db when it returns, so DbStoppedByUser(AppState.Db) says
// which.
std::optional<std::string> CountRecords(const std::string& utf8Statement);
void ShowColumnType();
void TableQueryTemplate();
void ColumnQueryTemplate();
// Text up to and including the last backslash or slash; empty when there is neither.
std::string DirectoryPart(const std::string& path);
