// Files that are not healthy databases, and databases another program holds locked: each
// gets its message, nothing is created or changed, and the program carries on.
#include <algorithm>
#include <filesystem>
#include <functional>

#include "../support/db_lock.h"
#include "db/db_access.h"
#include "driver/cell_store_hooks.h"
#include "driver/db_hooks.h"
#include "export_scenario.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

const int PageSize = 1024;

// A table t(record, v) of `rows` rows spread over many pages of 1024 bytes.
std::string ManyRowsSql(int rows) {
    return "PRAGMA page_size = " + std::to_string(PageSize) +
           "; CREATE TABLE t(record, v);"
           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
           std::to_string(rows) + ") INSERT INTO t SELECT i, printf('%0100d', i) FROM n;";
}

// Overwrites the b-tree page header of the file's last page, a leaf near the end of t.
void DamageLastPage(const std::string& path) {
    std::string bytes = ReadFileBytes(path);
    ASSERT_EQ(bytes.size() % PageSize, 0u);
    bytes.replace(bytes.size() - PageSize, 8, std::string(8, '\xFF'));
    WriteFileBytes(path, bytes);
}

struct BadFile {
    const char* caseName;
    std::function<std::string(const TempDir&)> make;  // answers the path to choose
    bool opens;
    const char* messageAfterOpen;  // when it opens
    const char* messageAfterQuery;
};

void PrintTo(const BadFile& bad, std::ostream* out) {
    *out << bad.caseName;
}

class DbBadFiles : public DbScenario, public testing::WithParamInterface<BadFile> {};

TEST_P(DbBadFiles, AreReportedAndLeftAsTheyWere) {
    const BadFile& bad = GetParam();
    const std::string path = bad.make(dir_);
    const bool existed = fs::exists(path);
    const std::string before = existed && fs::is_regular_file(path) ? ReadFileBytes(path) : "";

    Open(path);
    EXPECT_EQ(Message(), bad.opens ? std::string(bad.messageAfterOpen)
                                   : "Error: The database " + path + " could not be opened");
    EXPECT_EQ(AppState.Db != nullptr, bad.opens);
    Run("SELECT * FROM t");
    EXPECT_EQ(Message(), bad.messageAfterQuery);
    EXPECT_EQ(AppState.LastAction, "RunQuery");

    EXPECT_EQ(fs::exists(path), existed);
    if (existed && fs::is_regular_file(path)) {
        EXPECT_EQ(ReadFileBytes(path), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DbBadFiles,
    testing::Values(BadFile{"Missing", [](const TempDir& d) { return d.File("missing.db"); }, false,
                            "", "Information: There is no database open to query"},
                    BadFile{"Directory",
                            [](const TempDir& d) {
                                fs::create_directory(d.File("folder.db"));
                                return d.File("folder.db");
                            },
                            false, "", "Information: There is no database open to query"},
                    BadFile{"TextFile",
                            [](const TempDir& d) {
                                WriteFileBytes(d.File("notes.txt"),
                                               "Not a database at all, only some text.\r\n");
                                return d.File("notes.txt");
                            },
                            true, "Error: The column information could not be retrieved",
                            "Error: The database information could not be retrieved"},
                    BadFile{"ZeroBytes",
                            [](const TempDir& d) {
                                WriteFileBytes(d.File("empty.db"), "");
                                return d.File("empty.db");
                            },
                            true, "Error: The column information could not be retrieved",
                            "Error: The database information could not be retrieved"},
                    BadFile{"DamagedSchemaPage",
                            [](const TempDir& d) {
                                MakeDatabase(d.File("bad.db"), ManyRowsSql(10));
                                std::string bytes = ReadFileBytes(d.File("bad.db"));
                                bytes.replace(100, 8,
                                              std::string(8, '\xFF'));  // b-tree header of page 1
                                WriteFileBytes(d.File("bad.db"), bytes);
                                return d.File("bad.db");
                            },
                            true, "Error: The column information could not be retrieved",
                            "Error: The database information could not be retrieved"},
                    BadFile{"Truncated",
                            [](const TempDir& d) {
                                MakeDatabase(d.File("cut.db"), ManyRowsSql(2000));
                                WriteFileBytes(
                                    d.File("cut.db"),
                                    ReadFileBytes(d.File("cut.db")).substr(0, 3 * PageSize));
                                return d.File("cut.db");
                            },
                            true, "Error: The column information could not be retrieved",
                            "Error: The database information could not be retrieved"}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.caseName); });

TEST_F(DbScenario, ADamagedPageCutsTheResultShortWithAnError) {
    const std::string path = MakeDb("damaged.db", ManyRowsSql(2000));
    DamageLastPage(path);
    Open(path);
    Run("SELECT * FROM t");
    const int rows = AppState.ResultRowCount;
    EXPECT_GT(rows, 0);
    EXPECT_LT(rows, 2000);
    EXPECT_EQ(gui::GridRowCount(ResultList), rows);
    EXPECT_EQ(gui::GridCell(ResultList, rows - 1, 0), std::to_string(rows));
    EXPECT_EQ(Message(), "Error: The query stopped early after " + std::to_string(rows) +
                             " lines of data, the database reported an error");
    EXPECT_EQ(Count(), std::to_string(rows) + " Record(s) Item(s)");
}

// The table lists its columns, but the engine fails as it counts the records: no count of 0
// passes for the answer.
TEST_F(DbScenario, ACountThatADamagedPageCutsShortIsAnError) {
    const std::string path = MakeDb("damaged.db", ManyRowsSql(2000));
    DamageLastPage(path);
    Open(path);
    EXPECT_EQ(Items(ColumnList), (Strings{"record", "v"}));
    EXPECT_EQ(Message(), "Error: Could not get the number of records in the database");
    EXPECT_EQ(Count(), "? Item(s)");
}

// A table of one row on a page of its own (page 2, pages of 512 bytes) whose pointer to that
// row points past the end of the page: only the check of the cells' sizes finds it.
std::string MisplacedCellSql() {
    return "PRAGMA page_size = 512; CREATE TABLE t(record, v); INSERT INTO t VALUES (1, 'a');";
}
void PointTheCellPastThePage(const std::string& path) {
    std::string bytes = ReadFileBytes(path);
    ASSERT_EQ(bytes.size(), 1024u);
    bytes.replace(512 + 8, 2, "\x3A\x01");  // the first cell pointer of the leaf page 2
    WriteFileBytes(path, bytes);
}

// The engine finds a damaged page as it first reads it, and must find it again each time: a
// page once read stays in the engine's cache, where the check would not be made again.
TEST_F(DbScenario, ADamagedPageIsAnErrorEachTimeItIsRead) {
    const std::string path = MakeDb("misplaced.db", MisplacedCellSql());
    PointTheCellPastThePage(path);
    Open(path);
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(Message(), "Error: Could not get the number of records in the database");
        EXPECT_EQ(Count(), "? Item(s)");
        Run("SELECT * FROM t");
        EXPECT_EQ(Message(),
                  "Error: The query stopped early after 0 lines of data, the "
                  "database reported an error");
        gui::driver::SelectItem(TableList, 0);
        Idle();
    }
}

// The grid's memory runs out part way through a fill: the rows read so far stay, the run
// says why it stopped, and the next run has the memory again.
class DbGridMemory : public ExportScenario {
  protected:
    void TearDown() override {
        gui::driver::LimitHeapBytesOfAllStores(0);
        ExportScenario::TearDown();
    }
    // Runs the statement with room for only about 3 MiB more of grid; answers the rows held.
    int RunOutOfMemory(const std::string& statement) {
        gui::driver::LimitHeapBytesOfAllStores(gui::driver::HeapBytesOfAllStores() +
                                               3 * 1024 * 1024);
        Run(statement);
        gui::driver::LimitHeapBytesOfAllStores(0);
        return AppState.ResultRowCount;
    }
};

TEST_F(DbGridMemory, RunningOutKeepsTheRowsReadSoFar) {
    const int total = 50000;  // about 5 MB of text
    Open(MakeDb("many.db", ManyRowsSql(total)));
    const int rows = RunOutOfMemory("SELECT * FROM t");
    EXPECT_GT(rows, 0);
    EXPECT_LT(rows, total);
    EXPECT_EQ(gui::GridRowCount(ResultList), rows);
    EXPECT_EQ(gui::GridCell(ResultList, rows - 1, 0), std::to_string(rows));
    EXPECT_EQ(Headers(), (Strings{"record", "v"}));
    EXPECT_GT(gui::driver::GridColumnWidth(ResultList, 1),
              gui::driver::GridColumnWidth(ResultList, 0));
    EXPECT_EQ(Message(), "Error: The query stopped early after " + std::to_string(rows) +
                             " lines of data, there was not enough memory for more");
    EXPECT_EQ(Count(), std::to_string(rows) + " Record(s) Item(s)");
    EXPECT_EQ(AppState.LastAction, "RunQuery");

    Run("SELECT * FROM t");
    EXPECT_EQ(gui::GridRowCount(ResultList), total);
    EXPECT_EQ(Message(), "Information: The query matched " + std::to_string(total) +
                             " lines of data and 2 columns in each line");
}

// What the stopped fill left is an ordinary result: searched, marked, copied and exported
// whole, and the next statement, of another shape, shows its own columns.
TEST_F(DbGridMemory, TheRowsHeldAfterRunningOutCanBeUsedLikeAnyResult) {
    Open(MakeDb("many.db", ManyRowsSql(50000)));
    const int rows = RunOutOfMemory("SELECT v, record FROM t");
    ASSERT_GT(rows, 1);
    const std::string last = std::to_string(rows);

    gui::driver::PressKey('F', gui::ModControl);
    Idle();
    gui::driver::TypeText(FindCombo, last);
    gui::driver::Click(FindAllButton);
    Idle();
    EXPECT_EQ(gui::driver::GridCellColour(ResultList, rows - 1, 1), HighlightColour);
    gui::driver::CloseBox(FindWindow);

    gui::driver::PressKey('T', gui::ModControl);
    Idle();
    gui::driver::PressKey('C', gui::ModControl);
    Idle();
    EXPECT_EQ(Message(), "Information: [" + last + "] lines copied to the clipboard");
    const std::string copied = gui::driver::ClipboardText();
    EXPECT_EQ(std::count(copied.begin(), copied.end(), '\n'), rows);
    EXPECT_TRUE(copied.ends_with("|" + last + "|\r\n"));

    OpenExport();
    TickAll();
    Choose(DoubleQuote, Space);
    const std::string dump = dir_.File("held.txt");
    ExportTo(dump);
    const std::string bytes = ReadFileBytes(dump);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), rows);
    EXPECT_TRUE(bytes.ends_with("\" \"" + last + "\"\r\n"));
    gui::driver::CloseBox(ExportWindow);

    Run("SELECT 'only' AS one");
    EXPECT_EQ(Headers(), Strings{"one"});
    EXPECT_EQ(Cells(), std::vector<Strings>{{"only"}});
}

class DbLocked : public DbScenario {
  protected:
    void SetUp() override {
        DbScenario::SetUp();
        DbUseBusyTimeout(100);
        path_ = MakeDb("shared.db",
                       "CREATE TABLE t(record, v); INSERT INTO t VALUES (1, 'a'), (2, 'b');");
    }
    void TearDown() override {
        DbScenario::TearDown();
        DbUseBusyTimeout(0);
    }
    std::string path_;
};

TEST_F(DbLocked, OpeningWhileAnotherProgramWritesFindsNoTables) {
    ExclusiveLock lock(path_);
    Open(path_);
    EXPECT_EQ(Message(), "Error: The column information could not be retrieved");
    EXPECT_EQ(Items(TableList), Strings{});
    lock.Release();
    Run("SELECT v FROM t");
    EXPECT_EQ(Message(),
              "Information: The query matched 2 lines of data and 1 columns in each line");
}

TEST_F(DbLocked, ALockTakenAfterOpeningStopsTheQueryWithAnError) {
    Open(path_);
    ExclusiveLock lock(path_);
    Run("SELECT v FROM t");
    EXPECT_EQ(
        Message(),
        "Error: The query stopped early after 0 lines of data, the database reported an error");
    EXPECT_EQ(Count(), "0 Record(s) Item(s)");
    gui::driver::SelectItem(TableList, 0);
    Idle();
    EXPECT_EQ(Message(), "Error: The column information could not be retrieved");
    EXPECT_EQ(Items(ColumnList), (Strings{"record", "v"}));  // a cut listing replaces nothing
    EXPECT_EQ(AppState.ColumnInfo.size(), 2u);
    lock.Release();
    Run("SELECT v FROM t");
    EXPECT_EQ(Count(), "2 Record(s) Item(s)");
}

}  // namespace
