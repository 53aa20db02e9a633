// Holds an exclusive lock on a database file through a connection of its own, as another
// program writing to the file would, until released or destroyed.
#pragma once

#include <string>

struct sqlite3;

class ExclusiveLock {
  public:
    // Fails the test when the lock cannot be taken.
    explicit ExclusiveLock(const std::string& path);
    ~ExclusiveLock();
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;
    void Release();

  private:
    sqlite3* db_ = nullptr;
};

// True when another connection could take an exclusive lock on the file right now, that is
// when no connection of the program holds the file open in a read.
bool CanLockExclusively(const std::string& path);
