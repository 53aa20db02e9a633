// The test driver's controls of the database access layer, for tests and benchmarks: the
// settings of the connections DbOpen opens, and the engine's own work on a statement, the
// yardstick the benchmarks measure the program against. They change and read the access
// layer's own records (db/db_connection.h); the program never calls them.
#pragma once

#include <string>

#include "db/db_access.h"

// The engine's own work on a statement and nothing of the program's: prepares the first
// statement of the text, steps every row and asks the engine for the text of every column,
// without converting or copying it; the statement is finalised. Answers the number of rows,
// or -1 when the statement could not be prepared or a step failed.
long long DbReadAllText(DbHandle connection, const std::string& statementText);
// For tests that hold a lock on a database: the busy timeout of connections opened from now
// on; 0 restores the program's 20000 ms.
void DbUseBusyTimeout(int milliseconds);
// For the benchmarks, which time the engine with and without the pump inside its steps:
// whether connections opened from now on pump (the program's way, and the default).
void DbUseProgressPump(bool on);
