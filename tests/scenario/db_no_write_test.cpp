// Looking writes nothing: opening a database, listing and counting its tables, running
// statements that do not write and closing it (by opening another, or by quitting) leave its
// files as they were, a WAL database with committed rows in its log included.
#include <filesystem>
#include <functional>
#include <optional>

#include "db_scenario.h"

namespace {

namespace fs = std::filesystem;
using Grid = std::vector<std::vector<std::string>>;

struct LookCase {
    const char* caseName;
    std::function<void(const std::string& path)> make;  // the database whose files are compared
};

void PrintTo(const LookCase& c, std::ostream* out) {
    *out << c.caseName;
}

// What a user could see change of the files of a database: the bytes of the main file and of
// its log (none when there is no log), and which of the engine's other side files are there.
struct Files {
    std::string main;
    std::optional<std::string> log;
    bool journal = false, sharedMemory = false;
    bool operator==(const Files&) const = default;
};

void PrintTo(const Files& files, std::ostream* out) {
    *out << files.main.size() << " bytes"
         << (files.log ? ", a log of " + std::to_string(files.log->size()) + " bytes" : "")
         << (files.journal ? ", a journal" : "") << (files.sharedMemory ? ", a -shm file" : "");
}

Files FilesOf(const std::string& path) {
    const std::string log = path + "-wal";
    return {ReadFileBytes(path), fs::exists(log) ? std::optional(ReadFileBytes(log)) : std::nullopt,
            fs::exists(path + "-journal"), fs::exists(path + "-shm")};
}

class DbLookingWritesNothing : public DbScenario, public testing::WithParamInterface<LookCase> {};

TEST_P(DbLookingWritesNothing, LeavesTheFilesAsTheyWere) {
    const std::string path = dir_.File("looked.db");
    GetParam().make(path);
    const std::string other = MakeDb("other.db", "CREATE TABLE u(x);");
    const Files before = FilesOf(path);

    for (const bool quitAfterwards : {false, true}) {
        Open(path);
        EXPECT_EQ(Count(), "2 Item(s)");
        gui::driver::SelectItem(ColumnList, 1);
        Idle();
        EXPECT_EQ(Message(), "Information:  Column name [v], SQLite reported type is [TEXT]");
        Run("SELECT * FROM t ORDER BY record");
        EXPECT_EQ(Cells(), (Grid{{"1", "a"}, {"2", "b"}}));
        if (quitAfterwards) {
            Stop();
        } else {
            Open(other);  // lets go of the first database
            EXPECT_EQ(Items(TableList), std::vector<std::string>{"u"});
        }
        EXPECT_EQ(FilesOf(path), before) << (quitAfterwards ? "after quitting" : "after closing");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Databases, DbLookingWritesNothing,
    testing::Values(LookCase{"WithARollbackJournal",
                             [](const std::string& path) {
                                 MakeDatabase(path, std::string(TableSql) +
                                                        "INSERT INTO t VALUES (1, 'a'), (2, 'b');");
                             }},
                    LookCase{"InWalModeWithoutALog",
                             [](const std::string& path) {
                                 MakeDatabase(path, std::string("PRAGMA journal_mode = WAL;") +
                                                        TableSql +
                                                        "INSERT INTO t VALUES (1, 'a'), (2, 'b');");
                             }},
                    LookCase{"InWalModeWithCommittedRowsInItsLog",
                             [](const std::string& path) {
                                 MakeDatabase(path, std::string("PRAGMA journal_mode = WAL;") +
                                                        TableSql +
                                                        "INSERT INTO t VALUES (1, 'a');");
                                 AddToLog(path, "INSERT INTO t VALUES (2, 'b');");
                                 ASSERT_GT(fs::file_size(path + "-wal"), 0u);
                             }}),
    [](const testing::TestParamInfo<LookCase>& info) { return std::string(info.param.caseName); });

}  // namespace
