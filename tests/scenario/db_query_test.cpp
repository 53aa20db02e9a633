// Running statements from the query box into the result grid.
#include <algorithm>

#include "db_scenario.h"

namespace {

using Strings = std::vector<std::string>;
using Grid = std::vector<Strings>;

// The rows cover the edge cases of a cell: row 2 has a NULL name, row 3 an empty city and a name
// whose last letter is the two UTF-8 bytes C3 A9. The ids 1 to 3 and the count of 3 are repeated
// in expectations below, so a changed row means changing those too.
const char* const PeopleWithCitiesSql =
    "CREATE TABLE people(id INTEGER, name TEXT, city TEXT);"
    "INSERT INTO people VALUES (1, 'Ann', 'Oslo'), (2, NULL, 'Rome'), (3, 'caf\xC3\xA9', '');";

class DbQuery : public DbScenario {
  protected:
    void SetUp() override {
        DbScenario::SetUp();
        path_ = MakeDb("people.db", PeopleWithCitiesSql);
        Open(path_);
    }
    // Kept so that a test can compare the file's bytes before and after a run, or add a table to
    // the file.
    std::string path_;
};

TEST_F(DbQuery, ASelectFillsTheGridWithNamedColumnsAndReportsTheCounts) {
    // The second round shows that a run replaces the old rows: if it appended, the grid would hold
    // 6.
    for (int run = 0; run < 2; ++run) {
        Run("SELECT * FROM people");
        EXPECT_EQ(Headers(), (Strings{"id", "name", "city"}));
        // NULL and the empty string both give an empty cell, and the UTF-8 pair C3 A9 arrives as
        // the single 8-bit byte E9.
        EXPECT_EQ(Cells(), (Grid{{"1", "Ann", "Oslo"}, {"2", "", "Rome"}, {"3", "caf\xE9", ""}}));
        EXPECT_EQ(Message(),
                  "Information: The query matched 3 lines of data and 3 columns in each line");
        EXPECT_EQ(Count(), "3 Record(s) Item(s)");
        EXPECT_EQ(AppState.ResultRowCount, 3);
        EXPECT_EQ(AppState.ResultColumnCount, 3);
        EXPECT_EQ(AppState.QueryText, "SELECT * FROM people");
        EXPECT_EQ(AppState.LastAction, "RunQuery");
    }
}

// Column names belong to the statement, not to a row, so a condition that no id meets still has to
// give three headers.
TEST_F(DbQuery, AResultWithoutRowsStillNamesItsColumns) {
    Run("SELECT id, name, city FROM people WHERE id > 99");
    EXPECT_EQ(Headers(), (Strings{"id", "name", "city"}));
    EXPECT_EQ(gui::GridRowCount(ResultList), 0);
    EXPECT_EQ(Message(),
              "Information: The query matched 0 lines of data and 3 columns in each line");
    EXPECT_EQ(Count(), "0 Record(s) Item(s)");
}

TEST_F(DbQuery, ANarrowerResultReplacesTheColumnsOfTheLastOne) {
    Run("SELECT * FROM people");
    Run("SELECT count(*) FROM people");
    EXPECT_EQ(Headers(), Strings{"count(*)"});
    EXPECT_EQ(Cells(), Grid{{"3"}});
    // The query box holds 8-bit text, so E9 goes in and the engine gets it as UTF-8. The header
    // comes back as C3 A9, whereas a cell with that letter would show E9.
    Run("SELECT name AS \"caf\xE9\" FROM people WHERE id = 1");
    EXPECT_EQ(Headers(), Strings{"caf\xC3\xA9"});  // column names come unconverted
}

TEST_F(DbQuery, AMisspeltStatementIsRememberedAndLeavesColumnZeroOfTheOldRows) {
    Run("SELECT * FROM people");
    Run("SELEKT * FROM people");
    EXPECT_EQ(Message(), "Error: The database information could not be retrieved");
    EXPECT_EQ(Cells(), (Grid{{"1"}, {"2"}, {"3"}}));
    EXPECT_EQ(AppState.ResultColumnCount, 1);  // what the grid shows, for the result tools
    EXPECT_EQ(AppState.ResultRowCount, 3);
    // Calling back() on an empty history is undefined, so the test has to end here if nothing was
    // remembered.
    ASSERT_FALSE(AppState.QueryHistory.empty());
    EXPECT_EQ(AppState.QueryHistory.back(), "SELEKT * FROM people");
    EXPECT_EQ(AppState.LastAction, "RunQuery");
}

// The tests run the engine that Quillet.exe carries, whose version decides how a real number
// reads: older engines wrote 0.1 + 0.2 as 0.3 and 1e15 as 1.0e+15.
TEST_F(DbQuery, ResultsComeFromThePinnedEngine) {
    Run("SELECT sqlite_version() AS v, 0.1 + 0.2 AS r, 1e15 AS e");
    EXPECT_EQ(Cells(),
              (Grid{{QUILLET_SQLITE_VERSION, "0.30000000000000004", "1000000000000000.0"}}));
}

// Empty text and blanks take different paths. Empty text leaves the grid and its 3 rows alone;
// three spaces are answered like a statement without result columns, which clears the rows and
// leaves column 0 with its old header "id".
TEST_F(DbQuery, NothingToQueryIsReportedAndNothingRemembered) {
    Run("SELECT * FROM people");
    // A copy, not a reference, or the comparison below would set the history against itself.
    const auto history = AppState.QueryHistory;
    Run("");
    EXPECT_EQ(Message(), "Information: You have to actually put something in to query!");
    EXPECT_EQ(AppState.QueryHistory, history);
    EXPECT_EQ(gui::GridRowCount(ResultList), 3);
    Run("   ");
    EXPECT_EQ(Message(), "Error: There was no data returned by this query");
    EXPECT_EQ(Headers(), Strings{"id"});
    EXPECT_EQ(gui::GridRowCount(ResultList), 0);
}

TEST_F(DbQuery, OnlyTheFirstOfSeveralStatementsRuns) {
    // The SELECT's result alone would not show whether the DROP ran; the unchanged bytes do.
    const std::string before = ReadFileBytes(path_);
    Run("SELECT name FROM people WHERE id = 1; DROP TABLE people");
    EXPECT_EQ(Cells(), Grid{{"Ann"}});
    EXPECT_EQ(ReadFileBytes(path_), before);
}

TEST_F(DbQuery, AValueHoldingALineFeedStaysWholeInItsCell) {
    Run("SELECT 'one' || char(10) || 'two' AS a, 'next' AS b");
    EXPECT_EQ(Cells(), (Grid{{"one\ntwo", "next"}}));
}

TEST_F(DbQuery, ColumnsAreFittedToTheirCellsNotTheirHeaders) {
    Run("SELECT 'x' AS a_header_that_is_much_longer_than_its_cells, "
        "'a cell of some length' AS b");
    EXPECT_LT(gui::driver::GridColumnWidth(ResultList, 0),
              gui::driver::GridColumnWidth(ResultList, 1));
    EXPECT_LT(gui::driver::GridColumnWidth(ResultList, 0), 100);
}

// As many columns as a result can have (the engine's default limit), from a view over one
// row: every column is there with its name, the long value's column is fitted wider, and
// the next query leaves column 0 alone.
TEST_F(DbQuery, TwoThousandColumnsAreShownNamedAndFittedAndGoWithTheNextQuery) {
    constexpr int kColumns = 2000;
    std::string view =
        "CREATE TABLE one(x, y); INSERT INTO one VALUES ('v', 'a longer value');"
        "CREATE VIEW wide AS SELECT x AS c1";
    // The view's SQL already holds c1, so the loop starts at 2 and can put a comma before each
    // name.
    Strings headers{"c1"};
    Strings row{"v"};
    for (int j = 2; j <= kColumns; ++j) {
        std::string name = "c";
        name += std::to_string(j);
        // Names count from 1 and grid columns from 0: c1000, the one column that reads y, is grid
        // column 999.
        view += j == 1000 ? ", y AS " : ", x AS ";
        view += name;
        headers.push_back(name);
        row.push_back(j == 1000 ? "a longer value" : "v");
    }
    Open(MakeDb("wide.db", view + " FROM one;"));
    Run("SELECT * FROM wide");
    EXPECT_EQ(Message(),
              "Information: The query matched 1 lines of data and 2000 columns in each line");
    EXPECT_EQ(Headers(), headers);
    EXPECT_EQ(Cells(), Grid{row});
    EXPECT_GT(gui::driver::GridColumnWidth(ResultList, 999),
              gui::driver::GridColumnWidth(ResultList, 998));
    // The last column holds the same "v" as column 998, so equal widths show that fitting reached
    // the end.
    EXPECT_EQ(gui::driver::GridColumnWidth(ResultList, 1999),
              gui::driver::GridColumnWidth(ResultList, 998));

    Run("SELECT 1 AS only");
    EXPECT_EQ(Headers(), Strings{"only"});
    EXPECT_EQ(Cells(), Grid{{"1"}});
    EXPECT_EQ(Message(),
              "Information: The query matched 1 lines of data and 1 columns in each line");
}

// The grid shows the first 259 bytes of a cell, and a fitted column measures no more: long
// values of any length leave the same readable width, within the 32,767 pixels a column
// can have, wider than a value of half that length.
TEST_F(DbQuery, LongValuesFitTheirColumnsToWhatTheGridShows) {
    Run("SELECT 1 AS n, printf('%.259c', 'W') AS shown, printf('%.5000c', 'W') AS long, "
        "printf('%.40000c', 'W') AS longer, printf('%.10000000c', 'W') AS ten_mb, "
        "printf('%.130c', 'W') AS half");
    const int shown = gui::driver::GridColumnWidth(ResultList, 1);
    // Guards the equalities below: if fitting stopped at 130 bytes or fewer, they would still
    // hold, but this column would be no wider than the 130-byte one.
    EXPECT_GT(shown, gui::driver::GridColumnWidth(ResultList, 5));
    EXPECT_LE(shown, 32767);
    for (int column = 2; column <= 4; ++column)
        EXPECT_EQ(gui::driver::GridColumnWidth(ResultList, column), shown)
            << gui::GridHeader(ResultList, column);
    // The limit applies to showing and measuring; the cell itself keeps all 10,000,000 bytes.
    EXPECT_EQ(gui::GridCell(ResultList, 0, 4).size(), 10000000u);
}

TEST_F(DbQuery, LargeTextsAndBlobsWithZeroBytesAreShownAsTheEngineGivesThem) {
    // The table is added while the program has the file open, and the next query must find it
    // without reopening. The hex of 5,000,000 zero bytes is 10,000,000 digits, and swapping each
    // "00" for "ab" keeps that length. The blob is A, a zero byte, B, C, and its cell ends at the
    // zero byte.
    MakeDatabase(
        path_,
        "CREATE TABLE big(t, b);"
        "INSERT INTO big VALUES (replace(hex(zeroblob(5000000)), '00', 'ab'), x'41004243');");
    Run("SELECT t, b FROM big");
    ASSERT_EQ(gui::GridRowCount(ResultList), 1);
    const std::string_view text = gui::GridCell(ResultList, 0, 0);
    EXPECT_EQ(text.size(), 10000000u);
    EXPECT_EQ(text.substr(text.size() - 4), "abab");
    EXPECT_EQ(gui::GridCell(ResultList, 0, 1), "A");
}

// Derives from DbScenario because the SetUp of DbQuery would open a database.
class DbQueryWithoutDatabase : public DbScenario {};

TEST_F(DbQueryWithoutDatabase, IsReportedAndStillCountsAsARun) {
    Run("SELECT 1");
    EXPECT_EQ(Message(), "Information: There is no database open to query");
    EXPECT_EQ(AppState.LastAction, "RunQuery");
    EXPECT_TRUE(AppState.QueryHistory.empty());
    EXPECT_EQ(gui::driver::GridColumnCount(ResultList), 1);
}

// Statements that return no result columns are never stepped, so they cannot change a file.
class DbStatementsWithoutResult : public DbQuery,
                                  public testing::WithParamInterface<const char*> {};

// The SELECT first gives the grid 3 columns and 3 rows, so that the clearing can be seen.
// Afterwards the grid still has its column 0 while ResultColumnCount is 0, unlike after a misspelt
// statement, where old rows remain and the count is 1.
TEST_P(DbStatementsWithoutResult, LeaveTheFileByteForByteUnchanged) {
    Run("SELECT * FROM people");
    const std::string before = ReadFileBytes(path_);
    Run(GetParam());
    EXPECT_EQ(Message(), "Error: There was no data returned by this query");
    EXPECT_EQ(gui::driver::GridColumnCount(ResultList), 1);
    EXPECT_EQ(gui::GridRowCount(ResultList), 0);
    EXPECT_EQ(AppState.ResultColumnCount, 0);
    EXPECT_EQ(AppState.ResultRowCount, 0);
    EXPECT_EQ(ReadFileBytes(path_), before);
    Run("SELECT count(*) FROM people");
    EXPECT_EQ(Cells(), Grid{{"3"}});
}

// A statement added here must return no columns: DELETE with a RETURNING clause has some, so it
// would be stepped.
INSTANTIATE_TEST_SUITE_P(Statements, DbStatementsWithoutResult,
                         testing::Values("UPDATE people SET name = 'changed'", "DELETE FROM people",
                                         "DROP TABLE people", "CREATE TABLE more(x)",
                                         "INSERT INTO people VALUES (4, 'Dan', 'Kyiv')"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // The test is named after the statement's first word, such as UPDATE.
                             // Names must be unique within the suite, so a second UPDATE would
                             // need another scheme, and a space must come within the first 20
                             // characters for the search to stop inside the text.
                             return std::string(info.param,
                                                std::find(info.param, info.param + 20, ' '));
                         });

}  // namespace
