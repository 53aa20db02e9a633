// AppState: the one global state record of the program, alive for the whole run.
#pragma once

#include <string>
#include <vector>

// A connection of the database layer (db/db_access.h names a pointer to it DbHandle); the
// state only holds it.
struct DbConnection;

struct ColumnInfoEntry {
    std::string Name;
    std::string DeclaredType;
    std::string StoredName;  // the name as the database has it (UTF-8), for statements
};

struct AppStateRecord {
    int TrayActive = 0;
    int QuitRequested = 0;
    std::string SettingsPath;
    DbConnection* Db = nullptr;
    std::string LastOpenedPath;
    std::string LastDatabaseDir;
    int SelectFirstTable = 0;
    std::string CurrentTable;
    std::string CurrentColumn;
    // The names as the database has them (UTF-8): what the lists show is 8-bit text, which
    // loses the characters it has no byte for, so statements are made of these. The first
    // holds one name per item of TableList, in its order.
    std::vector<std::string> StoredTableNames;
    std::string CurrentTableStored;
    std::string CurrentColumnStored;
    std::string LastAction;
    std::string QueryText;
    int ResultColumnCount = 0;
    int ResultRowCount = 0;
    std::string SearchTerm;
    int MatchRow = 0;
    int MatchColumn = 0;
    int SearchEnd = 0;
    std::vector<std::string> QueryHistory;
    std::vector<ColumnInfoEntry> ColumnInfo;
};

extern AppStateRecord AppState;

// Puts every field back to its start value (zero, empty or none). Start-up calls it first,
// so that a program started again in the same process begins as a fresh one.
void ResetAppState();
