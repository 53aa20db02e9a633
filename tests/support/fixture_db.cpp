#include "fixture_db.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Runs `sql` on the database at `path` (made when missing); with `keepLog`, the connection
// closes without a checkpoint, so that what the SQL wrote to a WAL database stays in its log.
void RunOn(const std::string& path, const std::string& sql, bool keepLog) {
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    ASSERT_EQ(rc, SQLITE_OK) << path;
    if (keepLog) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    char* error = nullptr;
    rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

}  // namespace

void MakeDatabase(const std::string& path, const std::string& sql) {
    RunOn(path, sql, false);
}

void AddToLog(const std::string& path, const std::string& sql) {
    RunOn(path, sql, true);
}

std::string FirstValue(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string value;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
    const int answer = statement ? sqlite3_step(statement) : SQLITE_ERROR;
    EXPECT_TRUE(answer == SQLITE_ROW || answer == SQLITE_DONE) << sql;
    if (answer == SQLITE_ROW && sqlite3_column_text(statement, 0))
        value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}
