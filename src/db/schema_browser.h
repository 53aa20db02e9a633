// Opening a database and browsing its tables and columns.
#pragma once

#include <string>

void OpenDatabase();
void GetTableNames();
void ShowTableColumns();
std::string CountRecords(const std::string& statementText);
void ShowColumnType();
void TableQueryTemplate();
void ColumnQueryTemplate();
// Text up to and including the last backslash or slash; empty when there is neither.
std::string DirectoryPart(const std::string& path);
