// The query history and the remembered directory across runs: start with a given Quillet.ini
// in the start-up folder, run queries, quit, and compare the file byte for byte.
#include <functional>
#include <optional>

#include "db_scenario.h"

namespace {

using Strings = std::vector<std::string>;

// Starts the program only once the test has put its settings file in place.
class SettingsHistory : public DbScenario {
  protected:
    void SetUp() override { ProgramTest::SetUp(); }

    std::string IniPath() const { return dir_.File("Quillet.ini"); }
    std::string Ini() const { return ReadFileBytes(IniPath()); }

    // Opens a database of the test's folder and answers the directory the program remembers
    // for it: the path up to and including its last separator.
    std::string OpenSomeDatabase() {
        const std::string path = MakeDb("some.db", "CREATE TABLE t(x);");
        Open(path);
        return path.substr(0, path.find_last_of("\\/") + 1);
    }
};

struct RunCase {
    const char* name;
    std::optional<std::string> ini;  // the file before the run; none when there is no file
    Strings loaded;                  // the drop-down list of QueryCombo after start-up
    Strings queries;                 // run after opening a database ("<dir>" stands for its folder)
    std::string written;             // the file after quitting
};

class SettingsHistoryRun : public SettingsHistory, public ::testing::WithParamInterface<RunCase> {};

TEST_P(SettingsHistoryRun, LoadsRunsAndWritesBack) {
    const RunCase& c = GetParam();
    if (c.ini) WriteFileBytes(IniPath(), *c.ini);
    Start();
    EXPECT_EQ(Items(QueryCombo), c.loaded);
    EXPECT_EQ(AppState.QueryHistory, c.loaded);

    std::string written = c.written;
    if (!c.queries.empty()) {
        const std::string dir = OpenSomeDatabase();
        for (const std::string& query : c.queries) Run(query);
        written.replace(written.find("<dir>"), 5, dir);
    }
    Stop();
    EXPECT_EQ(Ini(), written);
}

const std::string kLastDirNone = "[Last Dir]\r\nLast Database Dir = \r\n";

const RunCase kRunCases[] = {
    {"NoFileAndNoQueries", std::nullopt, {}, {}, kLastDirNone},
    {"NoFileThenTwoQueries",
     std::nullopt,
     {},
     {"SELECT 1", "SELECT x FROM t"},
     "[Last Dir]\r\nLast Database Dir = <dir>\r\n[Queries]\r\nQuery 0 = SELECT 1\r\n"
     "Query 1 = SELECT x FROM t\r\n"},
    {"SameQueryThreeTimesGivesThreeEntries",
     std::nullopt,
     {},
     {"SELECT 1", "SELECT 1", "SELECT 1"},
     "[Last Dir]\r\nLast Database Dir = <dir>\r\n[Queries]\r\nQuery 0 = SELECT 1\r\n"
     "Query 1 = SELECT 1\r\nQuery 2 = SELECT 1\r\n"},
    {"NewQueriesFollowTheLoadedOnes",
     "[Queries]\r\nQuery 0 = SELECT 1\r\n",
     {"SELECT 1"},
     {"SELECT 2"},
     "[Queries]\r\nQuery 0 = SELECT 1\r\nQuery 1 = SELECT 2\r\n[Last Dir]\r\n"
     "Last Database Dir = <dir>\r\n"},
    {"GapsCloseUpAndKeysPastTheHistoryStay",
     "[Last Dir]\r\nLast Database Dir = C:\\data\\\r\n[Queries]\r\nQuery 0 = a\r\nQuery 5 = b\r\n",
     {"a", "b"},
     {},
     "[Last Dir]\r\nLast Database Dir = C:\\data\\\r\n[Queries]\r\nQuery 0 = a\r\nQuery 5 = b\r\n"
     "Query 1 = b\r\n"},
    {"BlankValuesSkippedAndValuesTrimmed",
     "[Queries]\r\nQuery 0 =    \r\nQuery 1 =  \t padded \t \r\nQuery 2\r\n",
     {"padded"},
     {},
     "[Queries]\r\nQuery 0 = padded\r\nQuery 1 = padded \t \r\nQuery 2 = \r\n" + kLastDirNone},
    {"LowerCaseKeysReadAndRewrittenCapitalised",
     "[queries]\r\nquery 0=a\r\nquery 1=b\r\nquery 2=c\r\nquery 3=d\r\n[last dir]\r\nlast database "
     "dir=x\r\n",
     {"a", "b", "c", "d"},
     {},
     "[queries]\r\nQuery 0 = a\r\nQuery 1 = b\r\nQuery 2 = c\r\nQuery 3 = d\r\n[last dir]\r\n"
     "Last Database Dir = x\r\n"},
    {"Query101AndAboveNeverReadNorRemoved",
     "[Queries]\r\nQuery 101 = never\r\nQuery 100 = last\r\n",
     {"last"},
     {},
     "[Queries]\r\nQuery 101 = never\r\nQuery 100 = last\r\nQuery 0 = last\r\n" + kLastDirNone},
    {"OtherGroupsAndCommentsSurvive",
     "; kept\r\n[Mine]\r\nk = v\r\n[Queries]\r\n; old ones\r\nQuery 0 = a\r\n",
     {"a"},
     {},
     "; kept\r\n[Mine]\r\nk = v\r\n[Queries]\r\n; old ones\r\nQuery 0 = a\r\n" + kLastDirNone},
    // A query once saved with a bare CR in it: its rest reads as a key of its own, which a
    // rewrite keeps as an empty entry; a second rewrite leaves the file as the first made it.
    {"ABrokenQueryLineIsReadAsTwoEntriesAndKept",
     "[Queries]\r\nQuery 0 = SELECT 1 AS a,\r2 AS b\r\n",
     {"SELECT 1 AS a,"},
     {},
     "[Queries]\r\nQuery 0 = SELECT 1 AS a,\r\n2 AS b = \r\n" + kLastDirNone},
    {"ARewrittenBrokenQueryLineStaysAsItIs",
     "[Queries]\r\nQuery 0 = SELECT 1 AS a,\r\n2 AS b = \r\n" + kLastDirNone,
     {"SELECT 1 AS a,"},
     {},
     "[Queries]\r\nQuery 0 = SELECT 1 AS a,\r\n2 AS b = \r\n" + kLastDirNone},
    {"Utf8FileStaysUtf8",
     "\xEF\xBB\xBF[Queries]\r\nQuery 0 = SELECT 'caf\xC3\xA9'\r\n",
     {"SELECT 'caf\xE9'"},
     {"SELECT '\xE0'"},
     "\xEF\xBB\xBF\r\n[Queries]\r\nQuery 0 = SELECT 'caf\xC3\xA9'\r\nQuery 1 = SELECT "
     "'\xC3\xA0'\r\n"
     "[Last Dir]\r\nLast Database Dir = <dir>\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SettingsHistoryRun, ::testing::ValuesIn(kRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct QuitWithWindowCase {
    const char* name;
    std::function<void()> openWindow;  // the user opens it after a query
    int window;
    std::function<void()> quit;
};

class SettingsQuitWithWindowOpen : public SettingsHistory,
                                   public ::testing::WithParamInterface<QuitWithWindowCase> {};

// The other windows take no part in quitting: the loop ends, and shutdown writes the file.
TEST_P(SettingsQuitWithWindowOpen, WritesTheFolderAndTheQueries) {
    const QuitWithWindowCase& c = GetParam();
    Start();
    const std::string dir = OpenSomeDatabase();
    Run("SELECT 1");
    c.openWindow();
    Idle();
    ASSERT_TRUE(gui::driver::WindowExists(c.window));
    c.quit();
    Idle();
    ASSERT_EQ(AppState.QuitRequested, 1) << "the quit was not handled";
    EXPECT_TRUE(gui::driver::WindowExists(c.window));
    Stop();  // the shutdown that follows the loop

    EXPECT_EQ(Ini(), "[Last Dir]\r\nLast Database Dir = " + dir +
                         "\r\n[Queries]\r\nQuery 0 = SELECT 1\r\n");
    EXPECT_FALSE(gui::driver::WindowExists(c.window));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SettingsQuitWithWindowOpen,
    ::testing::Values(QuitWithWindowCase{"FindByExitButton",
                                         [] { gui::driver::PressKey('F', gui::ModControl); },
                                         FindWindow, [] { gui::driver::Click(ExitButton); }},
                      QuitWithWindowCase{"ExportByCloseBox",
                                         [] { gui::driver::Click(ExportButton); }, ExportWindow,
                                         [] { gui::driver::CloseBox(MainWindow); }}),
    [](const auto& info) { return std::string(info.param.name); });

struct LineBreakCase {
    const char* name;
    std::string typed;  // the query as pasted into the query box
    std::string saved;  // its value in Quillet.ini
};

class SettingsQueryWithLineBreaks : public SettingsHistory,
                                    public ::testing::WithParamInterface<LineBreakCase> {};

// The query runs as typed and stays so in the history while the program runs; the file gets
// each line break as one space, so it keeps one value per line and the next start has the
// query whole.
TEST_P(SettingsQueryWithLineBreaks, RunsAsTypedAndIsSavedOnOneLine) {
    const LineBreakCase& c = GetParam();
    Start();
    const std::string dir = OpenSomeDatabase();
    Run(c.typed);
    EXPECT_EQ(Headers(), (Strings{"a", "b"})) << Message();
    EXPECT_EQ(AppState.QueryHistory, Strings{c.typed});
    EXPECT_EQ(Items(QueryCombo), Strings{c.typed});
    Stop();
    EXPECT_EQ(Ini(), "[Last Dir]\r\nLast Database Dir = " + dir +
                         "\r\n[Queries]\r\nQuery 0 = " + c.saved + "\r\n");

    Start();
    EXPECT_EQ(Items(QueryCombo), Strings{c.saved});
    Open(dir_.File("some.db"));
    gui::driver::ChooseEntry(QueryCombo, 0);
    gui::driver::PressKey(gui::KeyReturn, gui::ModNone);
    Idle();
    EXPECT_EQ(Headers(), (Strings{"a", "b"})) << Message();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Breaks, SettingsQueryWithLineBreaks, ::testing::Values(
    LineBreakCase{"Cr",         "SELECT 1 AS a,\r2 AS b",     "SELECT 1 AS a, 2 AS b"},
    LineBreakCase{"Lf",         "SELECT 1 AS a,\n2 AS b",     "SELECT 1 AS a, 2 AS b"},
    LineBreakCase{"CrLf",       "SELECT 1 AS a,\r\n2 AS b",   "SELECT 1 AS a, 2 AS b"},
    LineBreakCase{"LfCrIsTwo",  "SELECT 1 AS a,\n\r2 AS b",   "SELECT 1 AS a,  2 AS b"},
    LineBreakCase{"EveryKind",  "SELECT\r\n1 AS a,\r\r\n2\nAS b", "SELECT 1 AS a,  2 AS b"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// A statement of 40,000 characters, past the 30,000 that the system's edit field takes by
// itself, as a generated query or a pasted list gets: a long IN list whose end decides the
// result. Cut anywhere, it fails or selects nothing. (Wine's edit field lays a line out anew
// whenever it is touched, so 100,000 characters take minutes on the real controls; the e2e
// script long_query.sh pastes that many into Quillet.exe.)
constexpr std::size_t kLongStatement = 40000;
std::string LongStatement() {
    const std::string head = "SELECT 1 AS a, 2 AS b WHERE 2 IN (", tail = "2)";
    std::string statement = head;
    while (statement.size() + tail.size() + 3 <= kLongStatement) statement += "0, ";
    statement.append(kLongStatement - tail.size() - statement.size(), ' ');
    return statement + tail;
}

// The query box takes the whole text, the statement runs whole, and the history and the
// settings file keep it whole, so that the next start runs it again as it was.
TEST_F(SettingsHistory, AStatementPastTheEditFieldsOwnLimitRunsAndComesBackWhole) {
    const std::string statement = LongStatement();
    ASSERT_EQ(statement.size(), kLongStatement);
    Start();
    const std::string dir = OpenSomeDatabase();
    Run(statement);
    EXPECT_EQ(gui::GadgetText(QueryCombo).size(), statement.size());
    EXPECT_EQ(Headers(), (Strings{"a", "b"})) << Message();
    EXPECT_EQ(Cells(), (std::vector<Strings>{{"1", "2"}}));
    EXPECT_TRUE(AppState.QueryHistory == Strings{statement});
    EXPECT_TRUE(Items(QueryCombo) == Strings{statement});
    Stop();
    EXPECT_TRUE(Ini() == "[Last Dir]\r\nLast Database Dir = " + dir +
                             "\r\n[Queries]\r\nQuery 0 = " + statement + "\r\n")
        << "Quillet.ini holds " << Ini().size() << " bytes";

    Start();
    EXPECT_TRUE(Items(QueryCombo) == Strings{statement});
    Open(dir_.File("some.db"));
    gui::driver::ChooseEntry(QueryCombo, 0);
    gui::driver::PressKey(gui::KeyReturn, gui::ModNone);
    Idle();
    EXPECT_EQ(Cells(), (std::vector<Strings>{{"1", "2"}})) << Message();
}

// The group "Queries" holding Query 0 = q<first> to Query <count - 1> = q<first + count - 1>.
std::string QueriesGroup(int first, int count) {
    std::string group = "[Queries]\r\n";
    for (int i = 0; i < count; ++i) {
        group += "Query " + std::to_string(i) + " = q" + std::to_string(first + i) + "\r\n";
    }
    return group;
}

// Query texts q<first> to q<first + count - 1>.
Strings QueryTexts(int first, int count) {
    Strings texts;
    for (int i = 0; i < count; ++i) {
        std::string text = "q";
        texts.push_back(text += std::to_string(first + i));
    }
    return texts;
}

TEST_F(SettingsHistory, TheOldestOf101EntriesMakesRoomForANewOne) {
    WriteFileBytes(IniPath(), QueriesGroup(0, 101));
    Start();
    ASSERT_EQ(Items(QueryCombo), QueryTexts(0, 101));
    const std::string dir = OpenSomeDatabase();
    Run("q101");
    Strings expected = QueryTexts(1, 101);
    EXPECT_EQ(Items(QueryCombo), expected);
    EXPECT_EQ(AppState.QueryHistory, expected);
    EXPECT_EQ(gui::GadgetText(QueryCombo), "q101");
    Stop();
    EXPECT_EQ(Ini(), QueriesGroup(1, 101) + "[Last Dir]\r\nLast Database Dir = " + dir + "\r\n");

    Start();
    EXPECT_EQ(Items(QueryCombo), expected);
}

// A query of blanks is remembered while the program runs but reads back empty, so it leaves
// a gap; blanks around a query are lost on the way through the file.
TEST_F(SettingsHistory, BlankAndPaddedQueriesAcrossTwoRuns) {
    Start();
    const std::string dir = OpenSomeDatabase();
    Run("  SELECT 1 \t");
    Run(" \t ");
    Run("SELECT 2");
    EXPECT_EQ(Items(QueryCombo), (Strings{"  SELECT 1 \t", " \t ", "SELECT 2"}));
    Stop();
    const std::string lastDir = "[Last Dir]\r\nLast Database Dir = " + dir + "\r\n";
    // Every later write parses the file again, which drops the blanks at a value's start.
    EXPECT_EQ(Ini(), lastDir +
                         "[Queries]\r\nQuery 0 = SELECT 1 \t\r\nQuery 1 = \r\n"
                         "Query 2 = SELECT 2\r\n");

    Start();
    EXPECT_EQ(Items(QueryCombo), (Strings{"SELECT 1", "SELECT 2"}));
    EXPECT_EQ(AppState.LastDatabaseDir, dir);
    Stop();
    EXPECT_EQ(Ini(), lastDir +
                         "[Queries]\r\nQuery 0 = SELECT 1\r\nQuery 1 = SELECT 2\r\n"
                         "Query 2 = SELECT 2\r\n");
}

// The settings file is never a reason to report anything or to stop: here its name is taken
// by a folder, which can be neither read nor replaced.
TEST_F(SettingsHistory, ASettingsNameTakenByAFolderChangesNothing) {
    std::filesystem::create_directory(IniPath());
    Start();
    EXPECT_EQ(Items(QueryCombo), Strings{});
    OpenSomeDatabase();
    Run("SELECT 1");
    const std::string message = Message();
    Stop();
    EXPECT_EQ(message, "Information: The query matched 1 lines of data and 1 columns in each line");
    EXPECT_TRUE(std::filesystem::is_directory(IniPath()));
    EXPECT_TRUE(std::filesystem::is_empty(IniPath()));
}

}  // namespace
