// Escape stops only what it cuts. The key, once seen, holds until the next action begins, but
// the engine hears it only through a callback that runs after it: a key seen between two
// statements, after a statement's last callback, or where no statement runs at all cuts
// nothing, and the status bar then says what really happened, not that the user stopped it.
#include <functional>
#include <ostream>
#include <string>

#include "driver/db_hooks.h"
#include "export_scenario.h"

namespace {

// Table a (one record) first, so that opening lists it; then b, the table the cases click.
const std::string TwoTables =
    "CREATE TABLE a(record); INSERT INTO a VALUES (1);"
    "CREATE TABLE b(record, v); INSERT INTO b VALUES (1, 'x'), (NULL, 'y'), (3, 'z');";

// A database file without tables.
const std::string NoTables = "CREATE TABLE t(x); DROP TABLE t;";

// Rows 0 and 1 come, then the engine fails on its own: abs() of the smallest integer.
const std::string FailsAtTheThirdRow =
    "WITH v(x) AS (VALUES (0), (0), (1), (0)) SELECT x, abs(-9223372036854775807 - x) FROM v";

void Type(const std::string& text) {
    gui::driver::TypeText(QueryCombo, text);
}
void Return() {
    gui::driver::PressKey(gui::KeyReturn, gui::ModNone);
}
void ClickTableB() {
    gui::driver::SelectItem(TableList, 1);
}
void Escape() {
    gui::driver::PressKey(gui::KeyEscape, gui::ModNone);
}

// The key comes right after the input that starts the action, so that the action's first
// look at the queue, as it shows that a statement runs, meets it.
struct MomentCase {
    const char* name;
    std::string sql;  // the database
    bool openFirst;   // whether it is open before the action (else the action opens it)
    std::function<void(const std::string& path)> start;  // the input that starts the action
    std::string message, count;
};

void PrintTo(const MomentCase& c, std::ostream* out) {
    *out << c.name;
}

class KeyAsTheActionStarts : public DbScenario, public ::testing::WithParamInterface<MomentCase> {};

TEST_P(KeyAsTheActionStarts, LeavesTheRealOutcomeInTheStatusBar) {
    const MomentCase& c = GetParam();
    const std::string path = MakeDb("any.db", c.sql);
    if (c.openFirst) Open(path);
    c.start(path);
    Escape();
    Idle();
    EXPECT_EQ(Message(), c.message);
    EXPECT_EQ(Count(), c.count);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Moments, KeyAsTheActionStarts,
    ::testing::Values(
        // Listing and count end without a callback of the engine.
        MomentCase{"ColumnsAndCountOfASmallTable", TwoTables, true,
                   [](const std::string&) { ClickTableB(); },
                   "Information: Current table name is [ b]", "2 Item(s)"},
        // No table to list: no statement runs.
        MomentCase{"OpeningADatabaseWithoutTables", NoTables, false,
                   [](const std::string& path) {
                       gui::driver::AnswerNextOpenDialog(path);
                       gui::driver::Click(OpenButton);
                   },
                   "Error: The column information could not be retrieved", ""},
        // No database: the open failed, so no statement runs for a table still listed.
        MomentCase{"ColumnsAfterAFailedOpen", TwoTables, true,
                   [](const std::string& path) {
                       gui::driver::AnswerNextOpenDialog(path + ".missing");
                       gui::driver::Click(OpenButton);
                       RunUntilIdle();
                       ClickTableB();
                   },
                   "Error: The column information could not be retrieved", "1 Item(s)"},
        MomentCase{"MisspeltQuery", TwoTables, true,
                   [](const std::string&) { Type("SELEC record FROM b"); Return(); },
                   "Error: The database information could not be retrieved", "1 Item(s)"},
        MomentCase{"QueryThatFailsInTheMiddle", TwoTables, true,
                   [](const std::string&) { Type(FailsAtTheThirdRow); Return(); },
                   "Error: The query stopped early after 2 lines of data, the database reported "
                   "an error", "2 Record(s) Item(s)"},
        MomentCase{"QueryThatEnds", TwoTables, true,
                   [](const std::string&) { Type("SELECT v FROM b"); Return(); },
                   "Information: The query matched 3 lines of data and 1 columns in each line",
                   "3 Record(s) Item(s)"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The key seen after the record count has ended, in the look at the queue that comes before the
// count is shown. The engine calls none of its callbacks here, as when its work between two of
// them outlasts the pump's interval (a slow disk, a slow machine), and the count of many rows
// lasts past that interval, so that the program looks at its queue again as it shows the count.
class KeyAfterTheCount : public DbScenario {
  protected:
    void TearDown() override {
        DbUseProgressPump(true);
        DbScenario::TearDown();
    }
};

TEST_F(KeyAfterTheCount, LeavesTheTableNameInTheStatusBar) {
    DbUseProgressPump(false);
    const std::string path = MakeDb("any.db", "CREATE TABLE a(record); CREATE TABLE b(record, v);");
    Open(path);
    const std::string countBefore = Count();
    // Filled after the open, through a connection of the test's own: the program's last look at
    // its clock is then long past, and its first look at the queue in the click's action counts
    // from a clock read afresh.
    constexpr int Rows = 2000000;
    MakeDatabase(path, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                           std::to_string(Rows) + ") INSERT INTO b SELECT i, NULL FROM n;");
    ClickTableB();
    std::string countWhenGiven;
    gui::driver::QueueInputWhen([] { return gui::ItemCount(ColumnList) == 2; },
                                [this, &countWhenGiven] {
                                    countWhenGiven = Count();
                                    Escape();
                                });
    Idle();
    ASSERT_EQ(countWhenGiven, countBefore) << "the key came only once the count was shown";
    EXPECT_EQ(Message(), "Information: Current table name is [ b]");
    EXPECT_EQ(Count(), std::to_string(Rows) + " Item(s)");
}

// The key seen as the export writes its last line stops nothing: every line is in the file.
class KeyAtTheLastLine : public ExportScenario {};

TEST_F(KeyAtTheLastLine, LeavesACompleteExport) {
    Open(MakeDb("any.db", TwoTables));
    Run("SELECT 'only' AS word");
    OpenExport();
    Choose(DoubleQuote, Comma);
    TickAll();
    const std::string path = dir_.File("dump.txt");
    gui::driver::AnswerNextSaveDialog(path);
    gui::driver::Click(ExportNowButton);
    Escape();
    Idle();
    EXPECT_EQ(ReadFileBytes(path), "\"only\"\r\n");
    EXPECT_EQ(Message(), "Information: Saving Line 0");
}

}  // namespace
