// The driver's controls of the access layer (driver/db_hooks.h), on its own records.
#include "driver/db_hooks.h"

#include <sqlite3.h>

#include "db/db_connection.h"

long long DbReadAllText(DbHandle connection, const std::string& statementText) {
    if (!DbQuery(connection, statementText)) return -1;
    sqlite3_stmt* statement = connection->statement;
    const int columns = statement ? sqlite3_column_count(statement) : 0;
    long long rows = 0;
    while (DbNextRow(connection)) {
        // The call alone makes SQLite turn a stored number into text, so the result can be
        // dropped.
        for (int j = 0; j < columns; ++j) sqlite3_column_text(statement, j);
        ++rows;
    }
    // The loop ends alike after the last row and at a failed step; this flag tells them apart.
    const bool complete = connection->lastStepOk;
    DbFinish(connection);
    return complete ? rows : -1;
}

void DbUseBusyTimeout(int milliseconds) {
    // Negative values act as 0 does: -5 gives kProductBusyTimeoutMs, 250 stays 250.
    dbOpenSettings.busyTimeoutMs = milliseconds > 0 ? milliseconds : kProductBusyTimeoutMs;
}

void DbUseProgressPump(bool on) {
    dbOpenSettings.progressPump = on;
}
