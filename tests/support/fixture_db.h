// Builds real SQLite database files for tests from SQL text.
#pragma once

#include <string>

// Creates (or extends) the database file at `path` by running `sql`; fails the test on error.
void MakeDatabase(const std::string& path, const std::string& sql);
