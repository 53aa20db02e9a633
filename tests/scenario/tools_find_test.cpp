// The find window and the search over the result grid: the refusals of Ctrl+F, the window's
// layout and ways to close, the state that Return, Next match and Find all leave behind
// (which cells are highlighted or reset, MatchRow, MatchColumn, SearchEnd), the matching
// rule, and the scrolling of a matched row into view.
#include <functional>
#include <string>
#include <vector>

#include "db_scenario.h"

namespace {

using Strings = std::vector<std::string>;

// Matches of "abc" in rows 2 and 5 only, the first in row 2, column 1.
const char* const SearchSql =
    "CREATE TABLE t(a TEXT, b TEXT, c TEXT);"
    "INSERT INTO t VALUES ('x', 'y', 'z'), ('one', 'two', 'three'), ('q', 'ABC', 'xAbCx'),"
    " ('r', 's', 't'), ('u', 'v', 'w'), ('abcd', 'm', 'ab c abc'), ('n', 'o', 'p'),"
    " ('g', 'h', 'i');";
// There is no ORDER BY, so the row numbers expected below rest on the rows coming back in the
// order of their insertion.
const char* const SearchQuery = "SELECT * FROM t";

// Starts with a filled grid of 8 rows and 3 columns, on which the search tests and two of the
// refusals build. Tests that need another database or none derive from DbScenario instead.
class FindScenario : public DbScenario {
  protected:
    // The base set-up has to come first, because opening the database and running the query need
    // the started program.
    void SetUp() override {
        DbScenario::SetUp();
        Open(MakeDb("find.db", SearchSql));
        Run(SearchQuery);
    }

    // The key goes to the active window, so what it does depends on the caller: from the main
    // window it opens or replaces the find window, from the find window it does nothing.
    static void OpenFind() {
        gui::driver::PressKey('F', gui::ModControl);
        RunUntilIdle();
    }

    // The cell colours of the grid, one text per row: '.' no colour of its own, 'N' the
    // normal colour, 'H' the highlight, '?' anything else.
    static Strings Colours() {
        Strings rows;
        for (int r = 0; r < gui::GridRowCount(ResultList); ++r) {
            // The reference stays valid for the inner loop because no further row is added before
            // that loop ends.
            std::string& row = rows.emplace_back();
            for (int c = 0; c < gui::driver::GridColumnCount(ResultList); ++c) {
                // A negative value means that the cell has no colour of its own, which is why this
                // is tested before the two known colours. "N" therefore means that a search set
                // the cell back, "." that nothing has painted it since the result was loaded.
                const std::int64_t colour = gui::driver::GridCellColour(ResultList, r, c);
                row += colour < 0                  ? '.'
                       : colour == NormalColour    ? 'N'
                       : colour == HighlightColour ? 'H'
                                                   : '?';
            }
        }
        return rows;
    }
};

// ---------------------------------------------------------------------------------------
// Sequences of search actions and the state they leave.

void Return(const std::string& text) {
    // Searches for the first match by keyboard. The search empties the box afterwards, which the
    // cases built on ReturnAgain and FindAllAgain rely on.
    gui::driver::TypeText(FindCombo, text);
    gui::driver::PressKey(gui::KeyReturn, gui::ModNone);
}
// Presses Return without typing, so it searches for whatever the box holds. After a Return that is
// the empty term, which replaces the stored one and matches nothing.
void ReturnAgain() {
    gui::driver::PressKey(gui::KeyReturn, gui::ModNone);
}
// Goes on with the stored term and not with the text in the box, which is already empty after a
// Return.
void Next() {
    gui::driver::Click(NextMatchButton);
}
// Unlike Return, this leaves the typed text in the box and MatchRow, MatchColumn and SearchEnd as
// they were.
void FindAll(const std::string& text) {
    gui::driver::TypeText(FindCombo, text);
    gui::driver::Click(FindAllButton);
}
// Clicks without typing; after a Return the box is empty, so every cell goes back to the normal
// colour.
void FindAllAgain() {
    gui::driver::Click(FindAllButton);
}
// Runs the same query again from the main window while the find window stays open. The reloaded
// cells have no colours, but the search fields survive.
void NewQuery() {
    gui::driver::TypeText(QueryCombo, SearchQuery);
    gui::driver::PressKey(gui::KeyReturn, gui::ModNone);
}

// One row of the table below: what the user does after opening the find window, and everything the
// search is expected to leave behind.
struct SequenceCase {
    const char* name;
    // Run in order, with the program left to settle after each one.
    std::vector<std::function<void()>> steps;
    // In the notation of Colours(), one text for each of the eight rows.
    Strings colours;
    // The row and column start at 0, 0, and a Return that finds something sets both. Next match
    // moves only the row, to the one below the row it painted. The end becomes 8, the number of
    // rows, with a Return and stays 0 if there was none; Next match paints nothing in the case
    // where it is still 0.
    int matchRow, matchColumn, searchEnd;
    // The term as stored, in lower case: "X" becomes "x" and "aBc" becomes "abc", while the box
    // keeps what was typed if it is not emptied.
    const char* searchTerm;
    const char* boxText;
};

class FindSequenceTest : public FindScenario, public testing::WithParamInterface<SequenceCase> {};

// Plays the steps of a case on a freshly opened find window and compares the whole state at the
// end, so a step that changes too much fails as surely as one that changes too little.
TEST_P(FindSequenceTest, LeavesTheCellsAndTheSearchStateAsTheyShouldBe) {
    OpenFind();
    ASSERT_TRUE(gui::driver::WindowExists(FindWindow));
    for (const auto& step : GetParam().steps) {
        step();
        // Lets the search finish before the next step, which starts from the cells and fields this
        // one leaves.
        Idle();
    }
    EXPECT_EQ(Colours(), GetParam().colours);
    EXPECT_EQ(AppState.MatchRow, GetParam().matchRow);
    EXPECT_EQ(AppState.MatchColumn, GetParam().matchColumn);
    EXPECT_EQ(AppState.SearchEnd, GetParam().searchEnd);
    EXPECT_EQ(AppState.SearchTerm, GetParam().searchTerm);
    EXPECT_EQ(gui::GadgetText(FindCombo), GetParam().boxText);
    // Still the message of the query: a search reports nothing, whether it finds a match or not.
    EXPECT_EQ(Message(),
              "Information: The query matched 8 lines of data and 3 columns in each line");
    // A match is shown by its colour alone, so no row may end up selected.
    for (int r = 0; r < gui::GridRowCount(ResultList); ++r)
        EXPECT_FALSE(gui::driver::GridRowSelected(ResultList, r));
}

// Each case: its name; the steps; the colours of the eight rows, the match row and column,
// the search end, the stored term and the text left in the search box.
// clang-format off
const Strings kAllNormalMatchesHighlighted = {"NNN", "NNN", "NHH", "NNN", "NNN", "HNH", "NNN", "NNN"};

// A trace for "abc". Return first resets the cell at MatchRow, MatchColumn, here (0, 0), and then
// paints (2, 1). The first Next paints the matches of row 2 and sets the row to 3; the second
// finds row 5, paints columns 0 and 2 and sets it to 6. A Return for "zzz" then resets (6, 1),
// hence ".N." in row 6, and the older highlights stay. After a new query Next paints (2, 1) again
// along with (2, 2), so it goes through the match row anew and not just the cells after the match.
INSTANTIATE_TEST_SUITE_P(
    Sequences, FindSequenceTest,
    testing::Values(
        SequenceCase{"ReturnHighlightsTheFirstMatchAndEmptiesTheBox",
                     {[] { Return("abc"); }},
                     {"N..", "...", ".H.", "...", "...", "...", "...", "..."}, 2, 1, 8, "abc", ""},
        SequenceCase{"ReturnLowersTheTermAndMayEndOnCellZero",
                     {[] { Return("X"); }},
                     {"H..", "...", "...", "...", "...", "...", "...", "..."}, 0, 0, 8, "x", ""},
        SequenceCase{"ReturnWithAnEmptyBoxResetsCellZeroAndFindsNothing",
                     {[] { ReturnAgain(); }},
                     {"N..", "...", "...", "...", "...", "...", "...", "..."}, 0, 0, 8, "", ""},
        SequenceCase{"FirstNextMatchTakesTheRestOfTheSameRow",
                     {[] { Return("abc"); }, Next},
                     {"N..", "...", ".HH", "...", "...", "...", "...", "..."}, 3, 1, 8, "abc", ""},
        SequenceCase{"SecondNextMatchMovesToTheNextRowWithMatches",
                     {[] { Return("abc"); }, Next, Next},
                     {"N..", "...", ".HH", "...", "...", "H.H", "...", "..."}, 6, 1, 8, "abc", ""},
        SequenceCase{"FurtherNextMatchesChangeNothing",
                     {[] { Return("abc"); }, Next, Next, Next, Next},
                     {"N..", "...", ".HH", "...", "...", "H.H", "...", "..."}, 6, 1, 8, "abc", ""},
        SequenceCase{"ANewReturnResetsTheCellBelowTheLastNextMatchAndKeepsTheHighlights",
                     {[] { Return("abc"); }, Next, Next, [] { Return("zzz"); }},
                     {"N..", "...", ".HH", "...", "...", "H.H", ".N.", "..."}, 6, 1, 8, "zzz", ""},
        SequenceCase{"ReturnWithTheEmptiedBoxResetsTheMatchAndThenNextFindsNothing",
                     {[] { Return("abc"); }, ReturnAgain, Next},
                     {"N..", "...", ".N.", "...", "...", "...", "...", "..."}, 2, 1, 8, "", ""},
        SequenceCase{"FindAllPaintsEveryCellAndKeepsTheBoxAndTheFields",
                     {[] { FindAll("aBc"); }},
                     kAllNormalMatchesHighlighted, 0, 0, 0, "abc", "aBc"},
        SequenceCase{"NextMatchBeforeAnyReturnDoesNothingEvenAfterFindAll",
                     {[] { FindAll("abc"); }, Next},
                     kAllNormalMatchesHighlighted, 0, 0, 0, "abc", "abc"},
        SequenceCase{"FindAllRecoloursTheHighlightsOfEarlierSearches",
                     {[] { Return("x"); }, [] { FindAll("abc"); }},
                     kAllNormalMatchesHighlighted, 0, 0, 8, "abc", "abc"},
        SequenceCase{"FindAllWithTheBoxEmptiedByReturnHighlightsNothing",
                     {[] { Return("abc"); }, FindAllAgain},
                     {"NNN", "NNN", "NNN", "NNN", "NNN", "NNN", "NNN", "NNN"}, 2, 1, 8, "", ""},
        SequenceCase{"ANewQueryRemovesTheHighlightsAndKeepsTheFields",
                     {[] { Return("abc"); }, Next, NewQuery},
                     {"...", "...", "...", "...", "...", "...", "...", "..."}, 3, 1, 8, "abc", ""},
        SequenceCase{"NextMatchGoesOnWithTheStoredTermAfterANewQuery",
                     {[] { Return("abc"); }, NewQuery, Next, Next},
                     {"...", "...", ".HH", "...", "...", "H.H", "...", "..."}, 6, 1, 8, "abc", ""},
        SequenceCase{"FirstMatchButtonRunsFirstMatch",
                     {[] { gui::driver::TypeText(FindCombo, "abc"); },
                      [] { gui::driver::Click(FirstMatchButton); }},
                     {"N..", "...", ".H.", "...", "...", "...", "...", "..."}, 2, 1, 8, "abc", ""},
        SequenceCase{"ClearTextEmptiesTheBoxAndChangesNothingElse",
                     {[] { gui::driver::TypeText(FindCombo, "abc"); },
                      [] { gui::driver::Click(ClearTextButton); }},
                     {"...", "...", "...", "...", "...", "...", "...", "..."}, 0, 0, 0, "", ""}),
    [](const testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });
// clang-format on

// ---------------------------------------------------------------------------------------
// The matching rule: case ignored by the ANSI rule, anywhere in the cell, bytes exact.

struct MatchCase {
    // Becomes part of the test's name, so it must be unique and free of spaces.
    const char* name;
    // Pasted into the query as it stands, so text needs its own single quotes, while NULL goes
    // without.
    const char* cellSql;  // an SQL literal for the one cell
    const char* term;
    bool matches;
};

// Uses DbScenario directly, because each case brings its own single cell in place of the 8 by 3
// grid.
class FindMatchTest : public DbScenario, public testing::WithParamInterface<MatchCase> {};

// Puts one value into a grid of one cell and searches for the term. The colour of that cell then
// answers whether it matched.
TEST_P(FindMatchTest, HighlightsTheCellOnlyWhenTheTermOccursInIt) {
    // The table is not queried; the database is there because Ctrl+F refuses without one.
    Open(MakeDb("one.db", "CREATE TABLE t(x);"));
    Run(std::string("SELECT ") + GetParam().cellSql);
    // An empty text and NULL still give a row. Without a row Ctrl+F would refuse, and the case
    // would not reach the search.
    ASSERT_EQ(gui::GridRowCount(ResultList), 1);
    gui::driver::PressKey('F', gui::ModControl);
    Idle();
    gui::driver::TypeText(FindCombo, GetParam().term);
    gui::driver::PressKey(gui::KeyReturn, gui::ModNone);
    Idle();
    // The first search after start-up resets cell (0, 0) before it looks.
    EXPECT_EQ(gui::driver::GridCellColour(ResultList, 0, 0),
              GetParam().matches ? HighlightColour : NormalColour);
}

// The bytes above 7F are single characters of the ANSI code page. In code page 1252, for one, C9
// and E9 are a pair of letters 20 hex apart, but 8A and 9A are a pair only 10 apart, and D7 and F7
// lie 20 apart without being letters, so adding a fixed offset would get some wrong. "aab" in
// "aaab" begins at index 1: a scan that fails at the third character and does not step back misses
// it.
INSTANTIATE_TEST_SUITE_P(
    Rules, FindMatchTest,
    testing::Values(MatchCase{"CapitalsInTheCell", "'ABC'", "abc", true},
                    MatchCase{"MixedCaseInside", "'xAbCx'", "abc", true},
                    MatchCase{"AtTheStart", "'abcd'", "abc", true},
                    MatchCase{"CapitalsInTheTerm", "'abc'", "ABC", true},
                    MatchCase{"TrailingSpaceOfTheTermCounts", "'xabc'", "abc ", false},
                    MatchCase{"SpaceInsideMatches", "'abc d'", "c d", true},
                    MatchCase{"NoWildcards", "'abc'", "a*c", false},
                    MatchCase{"TermLongerThanTheCell", "'ab'", "abc", false},
                    MatchCase{"RepeatedPrefixBeforeTheMatch", "'aaab'", "aab", true},
                    MatchCase{"AccentedCapitalInTheCell", "'CAF\xC9'", "caf\xE9", true},
                    MatchCase{"AccentedCapitalInTheTerm", "'caf\xE9'", "\xC9", true},
                    MatchCase{"CaronCapitalOfTheHighHalf", "'\x8A'", "\x9A", true},
                    MatchCase{"MultiplicationSignIsNoLetter", "'\xD7'", "\xF7", false},
                    MatchCase{"SharpSHasNoCapital", "'SS'", "\xDF", false},
                    MatchCase{"EmptyTermMatchesNothing", "'abc'", "", false},
                    MatchCase{"EmptyCellMatchesNothing", "''", "a", false},
                    MatchCase{"NullCellMatchesNothing", "NULL", "a", false}),
    [](const testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// Opening, replacing and closing the window.

class FindWindowTest : public FindScenario {};

// Ctrl+F alone must leave the window ready for typing: visible, active and with the focus in the
// box.
TEST_F(FindWindowTest, OpensCentredWithItsLayoutAndTheFocusInTheSearchBox) {
    OpenFind();
    ASSERT_TRUE(gui::driver::WindowExists(FindWindow));
    EXPECT_TRUE(gui::driver::IsWindowVisible(FindWindow));
    EXPECT_EQ(gui::driver::ActiveWindow(), FindWindow);
    EXPECT_EQ(gui::driver::FocusedGadget(), FindCombo);
    EXPECT_EQ(gui::driver::WindowTitle(FindWindow), "Find data");
    const gui::Rect client = gui::driver::WindowClientRect(FindWindow);
    EXPECT_EQ(client.width, 405);
    EXPECT_EQ(client.height, 95);
    // Both windows are centred on the same screen.
    const gui::Rect outer = gui::driver::WindowOuterRect(FindWindow),
                    main = gui::driver::WindowOuterRect(MainWindow);
    // Halving whole numbers can shift a centre by one when a size is odd, hence the tolerance of
    // 1.
    EXPECT_NEAR(outer.x + outer.width / 2, main.x + main.width / 2, 1);
    EXPECT_NEAR(outer.y + outer.height / 2, main.y + main.height / 2, 1);
    // The frame keeps a margin of 5 all round: 5 + 395 + 5 = 405 and 5 + 85 + 5 = 95. The box ends
    // at 10 + 385 = 395, level with the right edge of the last button.
    EXPECT_EQ(gui::driver::GadgetRect(FindFrame), (gui::Rect{5, 5, 395, 85}));
    EXPECT_EQ(gui::driver::GadgetRect(FindCombo).x, 10);
    EXPECT_EQ(gui::driver::GadgetRect(FindCombo).y, 15);
    EXPECT_EQ(gui::driver::GadgetRect(FindCombo).width, 385);
    // The first four buttons stand side by side, 75 apart; the exit button starts at 320 and not
    // at 310, which sets it off by 10.
    const struct {
        int gadget, x;
        const char* text;
    } buttons[] = {{FirstMatchButton, 10, "First match"},
                   {NextMatchButton, 85, "Next match"},
                   {FindAllButton, 160, "Find all"},
                   {ClearTextButton, 235, "Clear text"},
                   {ExitFindButton, 320, "Exit find"}};
    for (const auto& b : buttons) {
        EXPECT_EQ(gui::driver::GadgetRect(b.gadget), (gui::Rect{b.x, 55, 75, 30})) << b.text;
        EXPECT_EQ(gui::GadgetText(b.gadget), b.text);
    }
    EXPECT_EQ(gui::GadgetText(FindCombo), "");
    // The list of the combo is empty as well, so no earlier terms are offered.
    EXPECT_EQ(gui::ItemCount(FindCombo), 0);
}

TEST_F(FindWindowTest, CtrlFInTheMainWindowReplacesItWithAFreshOne) {
    OpenFind();
    gui::driver::TypeText(FindCombo, "abc");
    // Needed because the key does nothing while the find window is active, as the next test shows.
    gui::driver::Activate(MainWindow);
    OpenFind();
    ASSERT_TRUE(gui::driver::WindowExists(FindWindow));
    EXPECT_EQ(gui::GadgetText(FindCombo), "");
    EXPECT_EQ(gui::driver::ActiveWindow(), FindWindow);
    EXPECT_EQ(gui::driver::FocusedGadget(), FindCombo);
}

TEST_F(FindWindowTest, CtrlFInTheFindWindowDoesNothing) {
    OpenFind();
    gui::driver::TypeText(FindCombo, "abc");
    OpenFind();
    EXPECT_EQ(gui::GadgetText(FindCombo), "abc");
    // The ignored key must not leave a refusal behind either; the message is still that of the
    // query.
    EXPECT_EQ(Message(),
              "Information: The query matched 8 lines of data and 3 columns in each line");
}

// The three ways run in one test on the same program, so the later rounds begin with the state the
// earlier ones left. Return then resets the highlight at (2, 1) and finds the same cell again,
// which is why the same values hold in each round.
TEST_F(FindWindowTest, ClosesThreeWaysAndTheSearchStateOutlivesIt) {
    const std::function<void()> closers[] = {
        [] { gui::driver::Click(ExitFindButton); },
        [] { gui::driver::PressKey(gui::KeyEscape, gui::ModNone); },
        [] { gui::driver::CloseBox(FindWindow); },
    };
    for (const auto& close : closers) {
        OpenFind();
        ASSERT_TRUE(gui::driver::WindowExists(FindWindow));
        Return("abc");
        close();
        Idle();
        EXPECT_FALSE(gui::driver::WindowExists(FindWindow));
        EXPECT_TRUE(gui::driver::WindowExists(MainWindow));
        EXPECT_EQ(AppState.SearchTerm, "abc");
        EXPECT_EQ(AppState.MatchRow, 2);
        EXPECT_EQ(gui::driver::GridCellColour(ResultList, 2, 1), HighlightColour);
    }
    // Closing the find window, by its close box too, must not ask the program to quit.
    EXPECT_EQ(AppState.QuitRequested, 0);
}

// With both windows open, the keys must go by the active one: Escape may not close the find window
// from the main window, nor Return start a search.
TEST_F(FindWindowTest, EscapeAndReturnBelongToTheFindWindowOnly) {
    OpenFind();
    gui::driver::Activate(MainWindow);
    gui::driver::PressKey(gui::KeyEscape, gui::ModNone);
    gui::driver::PressKey(gui::KeyReturn, gui::ModNone);
    Idle();
    EXPECT_TRUE(gui::driver::WindowExists(FindWindow));
    EXPECT_EQ(AppState.SearchEnd, 0);  // Return in the main window ran the query, not a search
    EXPECT_EQ(gui::driver::ActiveWindow(), MainWindow);
}

// ---------------------------------------------------------------------------------------
// The refusals of Ctrl+F.

TEST_F(FindScenario, WithoutADatabaseCtrlFRefusesEvenWhenTheGridShowsRows) {
    // The path names a database that was not created, so this opening fails. It leaves no open
    // database but the rows of the earlier query in the grid.
    Open(dir_.File("missing.db"));
    // Both conditions are needed: with an empty grid, a refusal would not show that the database
    // is checked for itself.
    ASSERT_EQ(AppState.Db, nullptr);
    ASSERT_GT(gui::GridRowCount(ResultList), 0);
    OpenFind();
    EXPECT_EQ(Message(),
              "Error: There is no database open, we cannot find something inside nothing!");
    EXPECT_FALSE(gui::driver::WindowExists(FindWindow));
}

// The reverse of the test above: the database is open and the query succeeds, but no row has
// 'none' in column a, so the empty grid is the reason to refuse.
TEST_F(FindScenario, WithAnEmptyGridCtrlFRefuses) {
    Run("SELECT * FROM t WHERE a = 'none'");
    ASSERT_EQ(gui::GridRowCount(ResultList), 0);
    OpenFind();
    EXPECT_EQ(Message(), "Error: There is nothing in the list to search for idiot!!!");
    EXPECT_FALSE(gui::driver::WindowExists(FindWindow));
}

// Skips the set-up of FindScenario, which would open a database.
class FindWithoutDatabase : public DbScenario {};

// Nothing has been opened or run yet, and the message has to be the one about the database, not
// the one about the empty list.
TEST_F(FindWithoutDatabase, RightAfterStartCtrlFRefuses) {
    gui::driver::PressKey('F', gui::ModControl);
    Idle();
    EXPECT_EQ(Message(),
              "Error: There is no database open, we cannot find something inside nothing!");
    EXPECT_FALSE(gui::driver::WindowExists(FindWindow));
}

// ---------------------------------------------------------------------------------------
// Scrolling: the matched row comes fully into view.

class FindScroll : public DbScenario {};

// The recursive query numbers the rows 0 to 299 and puts "needle" in rows 150 and 280 and "pin" in
// rows 5 and 8. The first pair tests scrolling down, the second scrolling back up.
TEST_F(FindScroll, AMatchFarDownComesIntoView) {
    Open(MakeDb("long.db",
                "CREATE TABLE n(v TEXT);"
                "WITH RECURSIVE s(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM s WHERE i < 299)"
                " INSERT INTO n SELECT CASE WHEN i IN (150, 280) THEN 'needle'"
                " WHEN i IN (5, 8) THEN 'pin' ELSE 'hay' END FROM s;"));
    Run("SELECT v FROM n");
    ASSERT_EQ(gui::GridRowCount(ResultList), 300);
    // Row 150 must start out of view, or the search would have no need to scroll.
    ASSERT_EQ(gui::driver::GridTopRow(ResultList), 0);
    gui::driver::PressKey('F', gui::ModControl);
    Idle();
    gui::driver::TypeText(FindCombo, "needle");
    gui::driver::PressKey(gui::KeyReturn, gui::ModNone);
    Idle();
    // Kept to show below that a search without a match leaves the grid where it is.
    const int top = gui::driver::GridTopRow(ResultList);
    EXPECT_LE(top, 150);
    EXPECT_GT(top, 150 - 40);           // a page of the grid holds fewer than 40 rows
    gui::driver::Click(FindAllButton);  // the box is empty again: nothing found, nothing scrolled
    Idle();
    EXPECT_EQ(gui::driver::GridTopRow(ResultList), top);
    gui::driver::TypeText(FindCombo, "needle");
    gui::driver::Click(FindAllButton);
    Idle();
    // Find all brings its matches into view in turn, so the grid ends at the last one, row 280;
    // staying near row 150 would fail the second check.
    EXPECT_LE(gui::driver::GridTopRow(ResultList), 280);
    EXPECT_GT(gui::driver::GridTopRow(ResultList), 280 - 40);
    // Matches above the shown rows: the first one comes to the top, and the second is in
    // view below it, so the grid stays there.
    gui::driver::TypeText(FindCombo, "pin");
    // Find all has kept "needle" in the box, so the check below also relies on "pin" having
    // replaced it.
    gui::driver::Click(FindAllButton);
    Idle();
    // Exactly 5: scrolling on until row 8 stood at the top would fail.
    EXPECT_EQ(gui::driver::GridTopRow(ResultList), 5);
}

}  // namespace
