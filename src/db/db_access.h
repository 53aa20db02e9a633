// The database access layer: the only code that talks to the SQLite engine. One statement
// at a time per connection, its rows walked forward once, values read as 8-bit text.
// Every operation accepts the handle none (nullptr) and then does nothing and answers
// false, empty text or 0.
#pragma once

#include <string>
#include <string_view>

struct DbConnection;
using DbHandle = DbConnection*;  // nullptr is none

// Why DbOpen gave none.
enum class DbOpenProblem {
    CannotOpen,                // no such file, not a file, or the system refused it
    CannotReadWithoutWriting,  // write-protected, and the engine must write to read it
};

// Opens an existing database file read-write (read-only when the file is write-protected);
// never creates a file. None on failure, and why in `problem` when given. The connection is
// set up for a file of unknown origin (README.md, "Files from elsewhere"): defensive, the
// schema not trusted, cell sizes checked, the file never mapped into memory, values and
// statements of 256 MiB at most. A write-protected WAL database without a log is read as a
// file that does not change; one with a log is read with it where the engine can (its -shm
// file is there) and else not opened (CannotReadWithoutWriting). A lock another program
// holds is waited for up to 20000 ms. While the engine works and while it waits, the windows
// are pumped (PumpEvents) and a stop key (StopRequested) ends the statement: the step or
// prepare in progress then fails (DbStoppedByUser), the rows read before it stay valid.
DbHandle DbOpen(const std::string& path, DbOpenProblem* problem = nullptr);
// Whether the connection can only read its database (DbOpen opened it read-only).
bool DbReadOnly(DbHandle connection);
// Finalises the current statement, then prepares the first statement of the text. True
// when prepared (also for a text holding no statement: then there is no current statement).
bool DbQuery(DbHandle connection, const std::string& statementText);
// DbQuery for a statement text already in the engine's UTF-8, such as one that holds a name
// as the database has it (DbColumnStored).
bool DbQueryUtf8(DbHandle connection, const std::string& utf8Text);
// Steps the current statement; true while it delivers a row.
bool DbNextRow(DbHandle connection);
// How the last DbNextRow ended: true when it delivered a row or reached the end cleanly,
// false when the engine reported an error (lock past the timeout, damaged page, ...).
bool DbLastStepOk(DbHandle connection);
// Whether the last DbQuery, DbQueryUtf8 or DbNextRow on the connection failed because the stop
// key cut it: the engine gave up when one of its callbacks, running during that call, found
// StopRequested (it was interrupted, or its wait for a lock was ended). False after a call
// that succeeded or failed for any other reason, even while StopRequested holds (the key came
// when the engine no longer asked), and for the handle none.
bool DbStoppedByUser(DbHandle connection);
int DbColumnCount(DbHandle connection);
// Engine's name for the column, unconverted bytes; empty when there is none.
std::string DbColumnName(DbHandle connection, int index);
// The value as 8-bit text (Utf8ToLatin1); SQL NULL and a missing column read as empty.
std::string DbColumnText(DbHandle connection, int index);
// The value as the engine has it (UTF-8 text, unconverted): a name read this way can be put
// back into a statement (DbQueryUtf8) even where its 8-bit text lost characters. SQL NULL and
// a missing column read as empty.
std::string DbColumnStored(DbHandle connection, int index);
// Whether the engine takes the word (ASCII letters in any case) as a keyword of SQL. Many of
// its keywords it still reads as names in some places, so a keyword is not always a word that
// must be quoted.
bool DbIsKeyword(std::string_view word);
// Asks the engine how it reads a statement, apart from every database the user opened: runs
// `setup` (statements of any kind; their rows are dropped) and then the first statement of
// `query` on a database of its own, empty and in memory, that lasts for this call alone, and
// answers the first value of query's first row as DbColumnText gives it. Empty text when a
// statement fails or query gives no row. No file is touched and nothing pumps, so what is
// asked must be quick.
std::string DbFirstValueInMemory(const std::string& setup, const std::string& query);
// The current row's first `count` values, each as DbColumnText gives it but without a copy
// when it is plain ASCII: cells[j] points into the engine's row (valid until the next
// DbNextRow, DbQuery or DbFinish) or, for an integer and for text that needs converting,
// into scratch[j], which it overwrites. Columns the statement does not have read as empty.
// One call per row, so a fill of millions of rows pays the checks once per row instead of
// once per cell.
void DbRowViews(DbHandle connection, int count, std::string_view* cells, std::string* scratch);
void DbFinish(DbHandle connection);
// Closes one connection at once (its statement first); the handle is invalid afterwards.
void DbClose(DbHandle connection);
// Closes every connection still open, in the order of opening.
void DbCloseAll();
