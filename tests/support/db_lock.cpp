/*
 * Takes SQLite's exclusive lock by leaving a transaction open on a private connection, and gives
 * it up by rolling back and closing.
 */
#include "db_lock.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

ExclusiveLock::ExclusiveLock(const std::string& path) {
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK) << path;
}

ExclusiveLock::~ExclusiveLock() {
    Release();
}

void ExclusiveLock::Release() {
    // A second call, such as the destructor's after a test released the lock, does nothing.
    if (!db_) return;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
}

bool CanLockExclusively(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // No busy timeout is set, so a lock held elsewhere fails this at once.
    const bool locked = sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return locked;
}
