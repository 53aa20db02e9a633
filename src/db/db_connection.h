// The access layer's record of a connection and the settings connections are opened with.
// Private to db_access.cpp and the test driver (driver/db_hooks.h), which changes the settings
// for tests and benchmarks and times the engine's own work on a connection; the program keeps
// the settings as they start.
#pragma once

struct sqlite3;
struct sqlite3_stmt;

struct DbConnection {
    sqlite3* engine = nullptr;          // never null while the record exists
    sqlite3_stmt* statement = nullptr;  // the statement in progress, or none
    bool lastStepOk = true;             // false when the last step ended in an error
    bool stopCut = false;               // a callback of the call in progress answered the stop
    bool stoppedByUser = false;         // the last DbQuery or DbNextRow failed for the stop
    int busyTimeoutMs = 0;              // how long WaitForLock waits for one lock
};

constexpr int kProductBusyTimeoutMs = 20000;

// How DbOpen sets up the connections it opens from now on.
struct DbOpenSettings {
    int busyTimeoutMs = kProductBusyTimeoutMs;  // the longest wait for one lock
    bool progressPump = true;                   // the engine's steps pump (PumpDuringStep)
};
extern DbOpenSettings dbOpenSettings;
