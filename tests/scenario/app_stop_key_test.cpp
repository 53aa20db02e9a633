// Escape stops what runs: a statement (however it keeps the engine busy, a lock wait
// included) and the long loops over a result (Find all, Ctrl+C, the export). What
// was done before the key stays, the status bar says that the user stopped it, everything
// else given meanwhile is dropped as always, and the next action runs as usual.
#include <functional>
#include <string>

#include "../support/db_lock.h"
#include "export_scenario.h"

namespace {

constexpr char RunningMessage[] = "Information: The statement is running, press Escape to stop it";

// The stop key and, after it, input that must be dropped: Alt+X and a click on Exit.
void EscapeAmongOtherInput() {
    gui::driver::PressKey(gui::KeyEscape, gui::ModNone);
    gui::driver::PressKey('X', gui::ModAlt);
    gui::driver::Click(ExitButton);
}

// Counting without end, and the other ways a statement keeps the engine busy inside its steps.
const std::string Endless = "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) ";

struct StatementCase {
    const char* name;
    std::string statement;
    bool rowsBeforeTheKey;  // whether the key waits for rows in the grid
};

class StoppedStatement : public DbScenario, public ::testing::WithParamInterface<StatementCase> {};

TEST_P(StoppedStatement, KeepsTheRowsReadDropsOtherInputAndTheNextQueryRuns) {
    const StatementCase& c = GetParam();
    Open(MakeDb("any.db", "CREATE TABLE t(x);"));
    gui::driver::TypeText(QueryCombo, c.statement);
    gui::driver::PressKey(gui::KeyReturn, gui::ModNone);
    bool given = false;
    gui::driver::QueueInputWhen(
        [this, &c] {
            return Message() == RunningMessage &&
                   (!c.rowsBeforeTheKey || gui::GridRowCount(ResultList) > 0);
        },
        [&given] {
            given = true;
            EscapeAmongOtherInput();
        });
    Idle();
    ASSERT_TRUE(given) << "the statement ended before the key";
    const int rows = gui::GridRowCount(ResultList);
    EXPECT_EQ(rows > 0, c.rowsBeforeTheKey);
    EXPECT_EQ(Message(), "Information: The query stopped early after " + std::to_string(rows) +
                             " lines of data, the user stopped it");
    EXPECT_EQ(Count(), std::to_string(rows) + " Record(s) Item(s)");
    EXPECT_EQ(AppState.ResultRowCount, rows);
    EXPECT_EQ(AppState.QuitRequested, 0) << "input given with the key took effect";

    Run("SELECT 'next' AS word");
    EXPECT_EQ(Cells(), (std::vector<std::vector<std::string>>{{"next"}}));
    EXPECT_EQ(Message(),
              "Information: The query matched 1 lines of data and 1 columns in each line");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Statements, StoppedStatement,
    ::testing::Values(
        StatementCase{"CountWithoutEnd",   Endless + "SELECT count(*) FROM c",                       false},
        StatementCase{"SortWithoutEnd",    Endless + "SELECT x FROM c ORDER BY x DESC",              false},
        StatementCase{"FirstRowNeverCame", Endless + "SELECT x FROM c WHERE x < 0",                  false},
        StatementCase{"RowsWithoutEnd",    Endless + "SELECT x, x * 2 FROM c",                       true}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// A lock held by another program: the wait for it is stopped as well, whatever waits.
struct LockWaitCase {
    const char* name;
    std::function<void()> waitingInput;
    const char* stoppedMessage;
};

class StoppedLockWait : public DbScenario, public ::testing::WithParamInterface<LockWaitCase> {};

TEST_P(StoppedLockWait, EndsTheWaitAndSaysSo) {
    const std::string path = MakeDb("locked.db", "CREATE TABLE t(x); INSERT INTO t VALUES (1);");
    Open(path);
    gui::driver::SetClipboardFromOutside("unchanged");
    ExclusiveLock lock(path);
    GetParam().waitingInput();
    bool given = false;
    gui::driver::QueueInputWhen([this] { return Message() == RunningMessage; },
                                [&given] {
                                    given = true;
                                    EscapeAmongOtherInput();
                                });
    Idle();
    ASSERT_TRUE(given);
    EXPECT_EQ(Message(), GetParam().stoppedMessage);
    EXPECT_EQ(AppState.QuitRequested, 0);

    lock.Release();
    Run("SELECT x FROM t");
    EXPECT_EQ(Cells(), (std::vector<std::vector<std::string>>{{"1"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Waits, StoppedLockWait,
    ::testing::Values(
        LockWaitCase{"Query",
                     [] {
                         gui::driver::TypeText(QueryCombo, "SELECT x FROM t");
                         gui::driver::PressKey(gui::KeyReturn, gui::ModNone);
                     },
                     "Information: The query stopped early after 0 lines of data, the user "
                     "stopped it"},
        LockWaitCase{"TableColumnsAndCount", [] { gui::driver::SelectItem(TableList, 0); },
                     "Information: The statement was stopped by the user"}),
    [](const auto& info) { return std::string(info.param.name); });

// The loops over a result. The key comes right after the input that starts the loop, so the
// loop meets it at its first look at the queue: it stops before its first row.
constexpr int ResultRows = 3000;

class StoppedLoop : public ExportScenario {
  protected:
    void SetUp() override {
        ExportScenario::SetUp();
        Open(MakeDb("any.db", "CREATE TABLE t(x);"));
        Run("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < " +
            std::to_string(ResultRows) + ") SELECT x, 'row ' || x FROM c");
        ASSERT_EQ(gui::GridRowCount(ResultList), ResultRows);
    }

    // Gives the input that starts the loop, then the key among other input; lets it all run.
    void StopAtOnce(const std::function<void()>& start) {
        start();
        EscapeAmongOtherInput();
        Idle();
        EXPECT_EQ(AppState.QuitRequested, 0) << "input given with the key took effect";
    }
};

TEST_F(StoppedLoop, CopyLeavesTheClipboardAsItWas) {
    gui::driver::PressKey('T', gui::ModControl);
    Idle();
    gui::driver::SetClipboardFromOutside("from before");
    StopAtOnce([] { gui::driver::PressKey('C', gui::ModControl); });
    EXPECT_EQ(gui::driver::ClipboardText(), "from before");
    EXPECT_EQ(Message(),
              "Information: The copy was stopped by the user, the clipboard keeps what it held");

    gui::driver::PressKey('C', gui::ModControl);
    Idle();
    EXPECT_EQ(gui::driver::ClipboardText().substr(0, 9), "1|row 1|\r");
}

TEST_F(StoppedLoop, FindAllPaintsNothingAndItsWindowStaysOpen) {
    gui::driver::PressKey('F', gui::ModControl);
    Idle();
    gui::driver::TypeText(FindCombo, "row 2");
    StopAtOnce([] { gui::driver::Click(FindAllButton); });
    EXPECT_TRUE(gui::driver::WindowExists(FindWindow))
        << "the Escape of the find window took effect";
    EXPECT_EQ(gui::driver::GridCellColour(ResultList, 1, 1), -1);
    EXPECT_EQ(Message(), "Information: Find all was stopped by the user after 0 of " +
                             std::to_string(ResultRows) + " lines");

    gui::driver::Click(FindAllButton);
    Idle();
    EXPECT_EQ(gui::driver::GridCellColour(ResultList, 1, 1), HighlightColour);
}

TEST_F(StoppedLoop, ExportHoldsTheWholeLinesItWroteAndSaysHowMany) {
    OpenExport();
    Choose(DoubleQuote, Comma);
    TickAll();
    const std::string path = dir_.File("dump.txt");
    StopAtOnce([&path] {
        gui::driver::AnswerNextSaveDialog(path);
        gui::driver::Click(ExportNowButton);
    });
    EXPECT_TRUE(gui::driver::WindowExists(ExportWindow))
        << "the Escape of the export window took effect";
    EXPECT_EQ(ReadFileBytes(path), "\"1\",\"row 1\"\r\n");
    EXPECT_EQ(
        Message(),
        "Information: The data dump was stopped by the user after 1 lines, written to " + path);
}

// Escape given while nothing runs does what it always did, and stops nothing later.
TEST_F(StoppedLoop, EscapeWhileIdleStopsNothingLater) {
    gui::driver::PressKey('T', gui::ModControl);
    Idle();
    gui::driver::PressKey(gui::KeyEscape, gui::ModNone);
    Idle();
    gui::driver::PressKey('C', gui::ModControl);
    Idle();
    EXPECT_EQ(Message(),
              "Information: [" + std::to_string(ResultRows) + "] lines copied to the clipboard");
    EXPECT_EQ(gui::driver::ClipboardText().substr(0, 9), "1|row 1|\r");
}

}  // namespace
