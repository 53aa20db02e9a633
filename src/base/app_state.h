// AppState: the one global state record of the program, alive for the whole run.
#pragma once

#include <string>
#include <vector>

#include "gui/gui.h"

// A connection of the database layer (db/db_access.h names a pointer to it DbHandle); the
// state only holds it.
struct DbConnection;

struct ColumnInfoEntry {
    std::string Name;
    std::string DeclaredType;
};

struct AppStateRecord {
    gui::WindowHandle MainWindowHandle = 0;
    int TrayActive = 0;
    int QuitRequested = 0;
    std::string SettingsPath;
    DbConnection* Db = nullptr;
    std::string LastOpenedPath;
    std::string LastDatabaseDir;
    int SelectFirstTable = 0;
    std::string CurrentTable;
    std::string CurrentColumn;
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
