// Databases that can be read but not written: a write-protected file, and WAL databases in a
// folder that cannot be written. Each opens for reading with its committed rows and says so,
// or, where the engine cannot read it without writing beside it, says why it did not open;
// either way its files stay as they were.
#include <filesystem>
#include <functional>
#include <optional>

#include "../support/write_protection.h"
#include "db_scenario.h"

namespace {

namespace fs = std::filesystem;
using Grid = std::vector<std::vector<std::string>>;

const char* const WalSql =
    "PRAGMA journal_mode = WAL; CREATE TABLE t(record INTEGER, v TEXT);"
    "INSERT INTO t VALUES (1, 'a');";
const char* const LoggedRowSql = "INSERT INTO t VALUES (2, 'b');";

struct ReadOnlyCase {
    const char* caseName;
    std::function<void(const std::string& path)> make;
    bool folderProtected;  // the folder and every file in it, else the database file alone
    bool opens;
};

void PrintTo(const ReadOnlyCase& c, std::ostream* out) {
    *out << c.caseName;
}

// The bytes of the database's main file and of its log (none without a log).
std::pair<std::string, std::optional<std::string>> Contents(const std::string& path) {
    const std::string log = path + "-wal";
    return {ReadFileBytes(path),
            fs::exists(log) ? std::optional(ReadFileBytes(log)) : std::nullopt};
}

class DbReadOnly : public DbScenario, public testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(DbReadOnly, OpensForReadingOrSaysWhyNot) {
    const ReadOnlyCase& c = GetParam();
    const fs::path folder = dir_.Path() / "protected";
    fs::create_directory(folder);
    const std::string path = (folder / "shop.db").string();
    c.make(path);
    const auto before = Contents(path);
    std::vector<std::string> protectedPaths{path};
    if (c.folderProtected) {
        protectedPaths = {folder.string()};
        for (const auto& entry : fs::directory_iterator(folder))
            protectedPaths.push_back(entry.path().string());
    }
    const WriteProtection protection(protectedPaths);
    if (!protection.Holds()) GTEST_SKIP() << "this system lets the program write all the same";

    Open(path);
    if (!c.opens) {
        EXPECT_EQ(Message(), "Error: The database " + path +
                                 " could not be opened, it cannot be read without writing in its "
                                 "folder");
        EXPECT_EQ(AppState.Db, nullptr);
    } else {
        EXPECT_EQ(Message(), "Information: The database " + path +
                                 " was opened for reading only, it cannot be written");
        EXPECT_EQ(Count(), "2 Item(s)");
        Run("SELECT * FROM t ORDER BY record");
        EXPECT_EQ(Cells(), (Grid{{"1", "a"}, {"2", "b"}}));
        Run("DELETE FROM t RETURNING record");
        EXPECT_EQ(Message(),
                  "Error: The query stopped early after 0 lines of data, the "
                  "database reported an error");
        Stop();
    }
    EXPECT_EQ(Contents(path), before);
}

INSTANTIATE_TEST_SUITE_P(
    Databases, DbReadOnly,
    testing::Values(ReadOnlyCase{"AWriteProtectedFile",
                                 [](const std::string& path) {
                                     MakeDatabase(path,
                                                  std::string(TableSql) +
                                                      "INSERT INTO t VALUES (1, 'a'), (2, 'b');");
                                 },
                                 false, true},
                    ReadOnlyCase{"AWalDatabaseWithItsLogAndShmFile",
                                 [](const std::string& path) {
                                     MakeDatabase(path, WalSql);
                                     AddToLog(path, LoggedRowSql);
                                 },
                                 true, true},
                    ReadOnlyCase{"AWalDatabaseWithoutALog",
                                 [](const std::string& path) {
                                     MakeDatabase(path, std::string(WalSql) + LoggedRowSql);
                                 },
                                 true, true},
                    // The engine could read the log only with a shared-memory file made beside it.
                    ReadOnlyCase{"AWalDatabaseWithALogButNoShmFile",
                                 [](const std::string& path) {
                                     MakeDatabase(path, WalSql);
                                     AddToLog(path, LoggedRowSql);
                                     fs::remove(path + "-shm");
                                 },
                                 true, false}),
    [](const testing::TestParamInfo<ReadOnlyCase>& info) {
        return std::string(info.param.caseName);
    });

}  // namespace
