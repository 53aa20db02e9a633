// The database access layer: the one place that talks to the SQLite engine. It owns every
// connection it opened, in the order of opening, until DbCloseAll at shutdown (or DbClose
// when the program lets go of one); text crosses it as 8-bit strings (base/text_conversion.h).
// Inside the engine's own calls the windows stay painted and the stop key is heard: see
// PumpDuringStep and WaitForLock.
#include "db/db_access.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "base/pump.h"
#include "base/text_conversion.h"
#include "db/cell_text.h"
#include "db/db_connection.h"
#include "db/real_text.h"

DbOpenSettings dbOpenSettings;

namespace {

using Clock = std::chrono::steady_clock;

// The engine calls PumpDuringStep every ProgressOps steps of its virtual machine. Measured
// natively on big: a step takes about 17 ns in a recursive count (17 steps per counted value)
// and 23 ns in a scan (11 steps per row), so 1000 steps are some 20 us, and some 0.2 ms under
// qemu: far below the pump's 15 ms, while the callback's own cost (a call and a decrement,
// see base/pump.cpp) is lost in them. Fewer steps would buy no paint; a hundred times more
// would bring the time between two calls near the pump's interval under qemu.
constexpr int ProgressOps = 1000;

// A callback of the engine found the stop key: the call in progress is one that the stop
// cut (see NoteStop).
void MarkCutByStop(void* record) {
    static_cast<DbConnection*>(record)->stopCut = true;
}

// The engine's progress callback: the windows stay painted through a step that runs long
// (before the first row, a sort, an aggregate, a record count) as the fill keeps them painted
// between rows, and the stop key ends the statement: the call in progress then answers
// SQLITE_INTERRUPT, which reads as the end of the rows or a failed prepare.
int PumpDuringStep(void* record) {
    PumpEvents();
    if (!StopRequested()) return 0;
    MarkCutByStop(record);
    return 1;
}

// The engine's busy handler, in place of its own busy timeout, which sleeps for the whole
// wait with the windows unserviced. Waits for the lock in short sleeps with a look at the
// queue after each, up to the connection's timeout; the stop key ends the wait at once. The
// engine then answers SQLITE_BUSY as after its own timeout. `attempts` is 0 at the start of
// each wait, which restarts the clock.
constexpr int LockWaitSliceMs = 10;
Clock::time_point lockWaitStart{};

int WaitForLock(void* record, int attempts) {
    const Clock::time_point now = Clock::now();
    if (attempts == 0) lockWaitStart = now;
    const auto timeout =
        std::chrono::milliseconds(static_cast<DbConnection*>(record)->busyTimeoutMs);
    if (!StopRequested()) {
        if (now - lockWaitStart >= timeout) return 0;
        sqlite3_sleep(LockWaitSliceMs);
        PumpEventsNow();
        if (!StopRequested()) return 1;
    }
    MarkCutByStop(record);
    return 0;
}

// Records whether the engine's answer to a prepare or a step is a failure that the stop key
// caused: the engine was interrupted, or gave up a lock it could not have, and one of the
// callbacks above found the key during this call (stopCut is cleared before each call). The
// key alone proves nothing: when it comes after the engine's last callback, the call ends as
// it would have without it.
void NoteStop(DbConnection& connection, int answer) {
    const int primary = answer & 0xFF;
    connection.stoppedByUser =
        connection.stopCut && (primary == SQLITE_INTERRUPT || primary == SQLITE_BUSY);
}

// The longest value, and the longest statement, that the engine makes or reads, in bytes; a
// longer one fails the statement ("string or blob too big"). A value is held whole several
// times over: by the engine, by the grid, and twice by a copy to the clipboard (its text and
// the clipboard's own), each copy one block of the address space, and a 32-bit program can
// count on 2 GB of it: four copies of 256 MiB take half. The engine's own limit, a billion
// bytes, is more than such a program could hold twice. Statements get the same limit: those
// of the file's schema are values of the file.
constexpr int LongestText = 256 << 20;

// Sets up a connection for a file of unknown origin, which may be damaged or made to do harm
// (README.md, "Files from elsewhere"). False when the engine refused a setting.
bool GuardAgainstTheFile(sqlite3* engine) {
    // Defensive: no statement can damage the file (make the schema writable, switch the
    // journal off, set the schema's version by hand). The schema not trusted: the file's
    // views, triggers, defaults and checks may call only functions and tables without side
    // effects, which every built-in function is, but not a pragma read as a table.
    // No checkpoint on close: the last connection to a WAL database would copy the log into
    // the main file as it closes, a write to a file that was only read (see CloseRecord).
    if (sqlite3_db_config(engine, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr) != SQLITE_OK ||
        sqlite3_db_config(engine, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr) != SQLITE_OK ||
        sqlite3_db_config(engine, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) != SQLITE_OK)
        return false;
    sqlite3_limit(engine, SQLITE_LIMIT_LENGTH, LongestText);
    sqlite3_limit(engine, SQLITE_LIMIT_SQL_LENGTH, LongestText);
    // Each cell's size checked against its page as it is read, so that a damaged page fails
    // its statement instead of giving wrong values; and the file read, never mapped into
    // memory, where a file cut short meanwhile by another program would end this one. These
    // pragmas set the connection and do not read the file.
    return sqlite3_exec(engine, "PRAGMA cell_size_check = ON; PRAGMA mmap_size = 0", nullptr,
                        nullptr, nullptr) == SQLITE_OK;
}

// The engine's connection to the database `name` names (a path in UTF-8, or a URI where
// `flags` says so), set up for a file of unknown origin; null when it cannot be had.
sqlite3* OpenEngine(const std::string& name, int flags) {
    sqlite3* engine = nullptr;
    if (sqlite3_open_v2(name.c_str(), &engine, flags, nullptr) == SQLITE_OK &&
        GuardAgainstTheFile(engine))
        return engine;
    sqlite3_close(engine);  // harmless on null
    return nullptr;
}

// Whether the engine can read the database on a connection that cannot write: reading a WAL
// database needs its log and the log's shared-memory file (-shm), which the engine cannot make
// where the folder cannot be written, and a journal left by a program that stopped in the
// middle of a change must be rolled back (the main file written) before anything is read.
// Every other failure (not a database, damaged, locked) is for the first statement to report:
// the lock is not waited for here, where the wait would come twice.
bool ReadableWithoutWriting(DbConnection& connection) {
    sqlite3_busy_handler(connection.engine, nullptr, nullptr);
    const int answer = sqlite3_exec(connection.engine, "SELECT 1 FROM sqlite_master LIMIT 1",
                                    nullptr, nullptr, nullptr);
    sqlite3_busy_handler(connection.engine, WaitForLock, &connection);
    return (answer & 0xFF) != SQLITE_READONLY && (answer & 0xFF) != SQLITE_CANTOPEN;
}

// Whether the file holds a WAL database (by the version bytes of its header) with no log
// beside it: then the main file holds every committed row.
bool WalDatabaseWithoutLog(sqlite3* engine) {
    sqlite3_file* file = nullptr;
    unsigned char header[20] = {};
    if (sqlite3_file_control(engine, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
        !file || !file->pMethods ||
        file->pMethods->xRead(file, header, sizeof header, 0) != SQLITE_OK)
        return false;
    if (std::memcmp(header, "SQLite format 3", 16) != 0 || header[18] != 2 || header[19] != 2)
        return false;
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    int exists = 1;
    const char* log = sqlite3_filename_wal(sqlite3_db_filename(engine, "main"));
    return system->xAccess(system, log, SQLITE_ACCESS_EXISTS, &exists) == SQLITE_OK && exists == 0;
}

// The path as a URI that tells the engine the file does not change, so that it reads the
// main file alone, without locks, a log or a shared-memory file: "?", "#" and "%" escaped.
std::string UnchangingFileUri(const std::string& utf8Path) {
    std::string uri = "file:";
    for (const char c : utf8Path) {
        if (c == '?' || c == '#' || c == '%') {
            constexpr char Hex[] = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(c);
            uri += {'%', Hex[byte >> 4], Hex[byte & 0xF]};
        } else {
            uri.push_back(c);
        }
    }
    return uri + "?immutable=1";
}

void InstallCallbacks(DbConnection& connection) {
    sqlite3_busy_handler(connection.engine, WaitForLock, &connection);
    if (dbOpenSettings.progressPump)
        sqlite3_progress_handler(connection.engine, ProgressOps, PumpDuringStep, &connection);
}

// After a prepare or a step that found the file damaged: the engine checks a page as it first
// reads it into the connection's cache, and keeps the page there marked as read even when the
// check failed, so that a later statement would take the damaged page unchecked and could
// give wrong values for it. Emptying the cache makes every page be read, and checked, afresh.
void ForgetDamagedPages(sqlite3* engine, int answer) {
    if ((answer & 0xFF) == SQLITE_CORRUPT) sqlite3_db_release_memory(engine);
}

std::vector<std::unique_ptr<DbConnection>>& Connections() {
    static std::vector<std::unique_ptr<DbConnection>> connections;
    return connections;
}

void FinishStatement(DbConnection& connection) {
    if (connection.statement) sqlite3_finalize(connection.statement);
    connection.statement = nullptr;
}

// Whether the connection has the log of a WAL database open and the log holds nothing: no
// change was ever written to it.
bool LogIsEmpty(sqlite3* engine) {
    sqlite3_file* log = nullptr;
    if (sqlite3_file_control(engine, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK ||
        !log || !log->pMethods)
        return false;
    sqlite3_int64 size = -1;
    return log->pMethods->xFileSize(log, &size) == SQLITE_OK && size == 0;
}

void CloseRecord(DbConnection& connection) {
    FinishStatement(connection);
    // The connection closes without a checkpoint (GuardAgainstTheFile), which leaves the log
    // and its shared-memory file beside the database, unless the log is empty: a checkpoint
    // then copies nothing, and the last connection deletes the two files, which the engine
    // made when it first read a WAL database that had none.
    if (LogIsEmpty(connection.engine))
        sqlite3_db_config(connection.engine, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_close(connection.engine);
    connection.engine = nullptr;
}

// The engine's text of a column in the current row, which the engine ends with a zero byte
// (a BLOB's own zero bytes included: the text ends at the first); nullptr when the engine has
// none (no statement, SQL NULL, index out of range).
const char* RawColumnText(DbHandle connection, int index) {
    if (!connection || !connection->statement) return nullptr;
    if (index < 0 || index >= sqlite3_column_count(connection->statement)) return nullptr;
    return reinterpret_cast<const char*>(sqlite3_column_text(connection->statement, index));
}

// The value of an existing column of the current row; see DbRowViews.
std::string_view ValueView(sqlite3_stmt* statement, int index, std::string& scratch) {
    // The value once through the statement (which takes the connection's lock), then all
    // else from the value itself: one lock per cell instead of two, and no pass of our own
    // to find the length. An integer is written here, and a real number that the engine
    // would write with at most two digits after the point (db/real_text.h); the engine
    // gives any other value as its text, a real number converted in place. The one thread
    // that steps the statement reads it.
    sqlite3_value* value = sqlite3_column_value(statement, index);
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return IntegerText(sqlite3_value_int64(value), scratch);
        case SQLITE_FLOAT: {
            std::string_view text;
            if (ShortRealText(sqlite3_value_double(value), scratch, text)) return text;
            break;
        }
        default:
            break;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    if (!text) return {};
    const auto length = static_cast<std::size_t>(sqlite3_value_bytes(value));
    // Plain ASCII without a NUL (every real number, and most texts, which are short) is
    // the value as it stands. Otherwise the text ends at its first NUL, as a C string does,
    // and bytes above 0x7F are converted.
    if (PlainAscii(text, length)) return std::string_view(text, length);
    const std::string_view bytes(text, std::strlen(text));
    scratch.clear();
    AppendLatin1(bytes, scratch);
    return scratch;
}

}  // namespace

DbHandle DbOpen(const std::string& path, DbOpenProblem* problem) {
    const auto fail = [problem](DbOpenProblem why) {
        if (problem) *problem = why;
        return nullptr;
    };
    if (path.empty()) return fail(DbOpenProblem::CannotOpen);
    const std::string utf8Path = Latin1ToUtf8(path);
    auto record = std::make_unique<DbConnection>();
    record->engine = OpenEngine(utf8Path, SQLITE_OPEN_READWRITE);
    if (!record->engine) return fail(DbOpenProblem::CannotOpen);
    record->busyTimeoutMs = dbOpenSettings.busyTimeoutMs;
    InstallCallbacks(*record);
    // The engine opens read-only a file it may not write. Where it cannot read it so, a WAL
    // database without a log is read as an unchanging file; any other is not opened.
    if (sqlite3_db_readonly(record->engine, "main") == 1 && !ReadableWithoutWriting(*record)) {
        const bool withoutLog = WalDatabaseWithoutLog(record->engine);
        sqlite3_close(record->engine);
        record->engine = withoutLog ? OpenEngine(UnchangingFileUri(utf8Path),
                                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)
                                    : nullptr;
        if (!record->engine) return fail(DbOpenProblem::CannotReadWithoutWriting);
        InstallCallbacks(*record);
    }
    Connections().push_back(std::move(record));
    return Connections().back().get();
}

bool DbReadOnly(DbHandle connection) {
    return connection && sqlite3_db_readonly(connection->engine, "main") == 1;
}

bool DbQuery(DbHandle connection, const std::string& statementText) {
    return connection && DbQueryUtf8(connection, Latin1ToUtf8(statementText));
}

bool DbQueryUtf8(DbHandle connection, const std::string& utf8Text) {
    if (!connection) return false;
    FinishStatement(*connection);
    connection->lastStepOk = true;
    sqlite3_stmt* statement = nullptr;
    connection->stopCut = false;
    // Length -1: the text ends at its zero byte; the tail after the first statement is ignored.
    const int answer =
        sqlite3_prepare_v2(connection->engine, utf8Text.c_str(), -1, &statement, nullptr);
    NoteStop(*connection, answer);
    if (answer != SQLITE_OK) {
        sqlite3_finalize(statement);
        ForgetDamagedPages(connection->engine, answer);
        return false;
    }
    connection->statement = statement;  // null for a text without a statement
    return true;
}

bool DbNextRow(DbHandle connection) {
    if (!connection) return false;
    connection->stoppedByUser = false;
    if (!connection->statement) return false;
    connection->stopCut = false;
    const int answer = sqlite3_step(connection->statement);
    NoteStop(*connection, answer);
    ForgetDamagedPages(connection->engine, answer);
    connection->lastStepOk = answer == SQLITE_ROW || answer == SQLITE_DONE;
    return answer == SQLITE_ROW;
}

bool DbLastStepOk(DbHandle connection) {
    return connection && connection->lastStepOk;
}

bool DbStoppedByUser(DbHandle connection) {
    return connection && connection->stoppedByUser;
}

int DbColumnCount(DbHandle connection) {
    if (!connection || !connection->statement) return 0;
    return sqlite3_column_count(connection->statement);
}

std::string DbColumnName(DbHandle connection, int index) {
    if (!connection || !connection->statement) return {};
    const char* name = sqlite3_column_name(connection->statement, index);
    return name ? std::string(name) : std::string();
}

std::string DbColumnText(DbHandle connection, int index) {
    const char* text = RawColumnText(connection, index);
    return text ? Utf8ToLatin1(text) : std::string();
}

std::string DbColumnStored(DbHandle connection, int index) {
    const char* text = RawColumnText(connection, index);
    return text ? std::string(text) : std::string();
}

bool DbIsKeyword(std::string_view word) {
    return sqlite3_keyword_check(word.data(), static_cast<int>(word.size())) != 0;
}

std::string DbFirstValueInMemory(const std::string& setup, const std::string& query) {
    sqlite3* engine = nullptr;
    std::string value;
    if (sqlite3_open_v2(":memory:", &engine, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_exec(engine, Latin1ToUtf8(setup).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(engine, Latin1ToUtf8(query).c_str(), -1, &statement, nullptr) ==
                SQLITE_OK &&
            statement && sqlite3_step(statement) == SQLITE_ROW &&
            sqlite3_column_count(statement) > 0) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            if (text) value = Utf8ToLatin1(text);
        }
        sqlite3_finalize(statement);  // harmless on null
    }
    sqlite3_close(engine);  // harmless on null
    return value;
}

void DbRowViews(DbHandle connection, int count, std::string_view* cells, std::string* scratch) {
    sqlite3_stmt* statement = connection ? connection->statement : nullptr;
    const int columns = statement ? std::min(count, sqlite3_column_count(statement)) : 0;
    for (int j = 0; j < columns; ++j) cells[j] = ValueView(statement, j, scratch[j]);
    for (int j = std::max(columns, 0); j < count; ++j) cells[j] = {};
}

void DbFinish(DbHandle connection) {
    if (connection) FinishStatement(*connection);
}

void DbClose(DbHandle connection) {
    if (!connection) return;
    auto& connections = Connections();
    auto found =
        std::find_if(connections.begin(), connections.end(),
                     [connection](const auto& record) { return record.get() == connection; });
    if (found == connections.end()) return;
    CloseRecord(**found);
    connections.erase(found);
}

void DbCloseAll() {
    auto& connections = Connections();
    for (auto& record : connections) CloseRecord(*record);
    connections.clear();
}
