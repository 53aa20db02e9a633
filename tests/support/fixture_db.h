// Builds real SQLite database files for tests from SQL text.
#pragma once

#include <string>

// Creates (or extends) the database file at `path` by running `sql`; fails the test on error.
void MakeDatabase(const std::string& path, const std::string& sql);
// Runs `sql` on the WAL database at `path` as a program that then ends without a checkpoint:
// what it wrote stays committed in the file's log (`path`-wal), not in the main file.
void AddToLog(const std::string& path, const std::string& sql);
// The first value of the first row of `sql` run on the database at `path`, as text ("" when
// there is none); fails the test when the statement fails.
std::string FirstValue(const std::string& path, const std::string& sql);

// Databases that several tests make: a table t(a, b, c) of two rows, and an empty table
// t(record, v).
inline const char* const ShopSql =
    "CREATE TABLE t(a, b, c);"
    "INSERT INTO t VALUES (1, 'x', 'Ann'), (2, 'y', 'Bob');";
inline const char* const TableSql = "CREATE TABLE t(record INTEGER, v TEXT);";
