// The export window: when it refuses to open, what it shows, its replacement, and the ticks
// that Ctrl+T and Ctrl+U set.
#include "export_scenario.h"

namespace {

using Strings = std::vector<std::string>;
using Bools = std::vector<bool>;

// The messages are compared whole, so a change of wording in the program has to be followed here.
constexpr char NoDatabase[] = "Error: There is no database open, we cannot dump data from nowhere!";
// Has to match the program letter for letter, the spelling "collumn" included, or the comparison
// fails.
constexpr char NotData[] =
    "Error: Cannot open dump window, last query run was not data, only collumn and table names";

// Leaves opening the shop database to each test, because the first one has to begin without a
// database.
class ExportWindowTest : public ExportScenario {
  protected:
    void OpenShop() { Open(MakeDb("shop.db", ShopSql)); }
};

TEST_F(ExportWindowTest, WithoutADatabaseItRefusesWhateverRanLast) {
    OpenExport();
    EXPECT_EQ(Message(), NoDatabase);
    Run("SELECT 1");  // counts as a run even without a database
    // Guards the second half: the last action is now a query run, which alone would let the window
    // open, so the refusal that follows has to come from the missing database.
    ASSERT_EQ(AppState.LastAction, "RunQuery");
    OpenExport();
    EXPECT_EQ(Message(), NoDatabase);
    EXPECT_FALSE(gui::driver::WindowExists(ExportWindow));
}

TEST_F(ExportWindowTest, AfterBrowsingTheSchemaItRefusesUntilAQueryRuns) {
    OpenShop();
    OpenExport();  // the open itself listed the tables
    EXPECT_EQ(Message(), NotData);
    gui::driver::SelectItem(TableList, 0);
    Idle();
    // Selecting a table has made the listing of its columns the last action, so the next refusal
    // covers another kind of browsing than the one after the opening.
    ASSERT_EQ(AppState.LastAction, "GetColumnName");
    OpenExport();
    EXPECT_EQ(Message(), NotData);
    EXPECT_FALSE(gui::driver::WindowExists(ExportWindow));

    Run("SELEKT nothing");  // even a failed run lets it open, and opening reports nothing
    // Taken after the failed run, so that the comparison below shows whether opening the window
    // touched the message.
    const std::string before = Message();
    OpenExport();
    EXPECT_TRUE(gui::driver::WindowExists(ExportWindow));
    EXPECT_TRUE(gui::driver::IsWindowVisible(ExportWindow));
    EXPECT_EQ(gui::driver::ActiveWindow(), ExportWindow);
    EXPECT_EQ(Message(), before);
}

TEST_F(ExportWindowTest, ShowsItsLayoutWithARowPerResultColumnNamedAfterThatColumn) {
    OpenShop();
    gui::driver::SelectItem(TableList, 0);  // ColumnList: a, b, c
    Idle();
    // The columns differ from the table's in order and number and include an expression with an
    // alias. The last alias holds the accented letter as the single byte E9; the export row is
    // expected to hold it as C3 A9, its UTF-8 form.
    Run("SELECT c, a, 7 AS seven, b AS \"caf\xE9\" FROM t");
    OpenExport();
    EXPECT_EQ(gui::driver::WindowTitle(ExportWindow), "Export list");
    EXPECT_EQ(gui::driver::WindowClientRect(ExportWindow).width, 220);
    EXPECT_EQ(gui::driver::WindowClientRect(ExportWindow).height, 560);
    // The frame leaves a margin of 5 on each side: 5 + 210 + 5 = 220 and 5 + 550 + 5 = 560. The
    // list and the two buttons span x = 10 to 210 within it.
    EXPECT_EQ(gui::driver::GadgetRect(ExportFrame), (gui::Rect{5, 5, 210, 550}));
    EXPECT_EQ(gui::driver::GadgetRect(ExportColumnList), (gui::Rect{10, 15, 200, 450}));
    EXPECT_EQ(gui::driver::GadgetRect(ExportLabel), (gui::Rect{10, 470, 200, 15}));
    // Only the left edges of the two combos are checked; their height and vertical place are left
    // open.
    EXPECT_EQ(gui::driver::GadgetRect(DelimiterCombo).x, 10);
    EXPECT_EQ(gui::driver::GadgetRect(SeparatorCombo).x, 110);
    EXPECT_EQ(gui::driver::GadgetRect(ExportNowButton), (gui::Rect{10, 520, 100, 30}));
    EXPECT_EQ(gui::driver::GadgetRect(ExitExportButton), (gui::Rect{110, 520, 100, 30}));
    EXPECT_EQ(gui::GadgetText(ExportLabel), " Data delimiter            Data separator");
    EXPECT_EQ(gui::GadgetText(ExportNowButton), "Export now");
    EXPECT_EQ(gui::GadgetText(ExitExportButton), "Exit export");
    EXPECT_EQ(gui::GridHeader(ExportColumnList, 0), "collumn names");
    EXPECT_EQ(gui::driver::GridColumnWidth(ExportColumnList, 0), 196);
    EXPECT_EQ(Items(DelimiterCombo), (Strings{"Double quote", "Single quote"}));
    EXPECT_EQ(Items(SeparatorCombo), (Strings{"Space", "Tab", "Comma", "Vertical Bar"}));
    // Nothing is chosen beforehand, although both combos are already filled.
    EXPECT_EQ(gui::GadgetText(DelimiterCombo), "");
    EXPECT_EQ(gui::GadgetText(SeparatorCombo), "");
    // Named after the result's columns, not after the rows of ColumnList.
    EXPECT_EQ(ExportRows(), (Strings{"c", "a", "seven", "caf\xC3\xA9"}));
    // Ticks and selection are separate states of a row, so both are checked to start empty.
    EXPECT_EQ(Ticks(), (Bools{false, false, false, false}));
    for (int r = 0; r < 4; ++r) EXPECT_FALSE(gui::driver::GridRowSelected(ExportColumnList, r));
}

TEST_F(ExportWindowTest, ARowBearsTheWholeNameOfItsColumnHoweverLong) {
    OpenShop();
    // Each step appends the length so far, giving "0 2 4 6 8 10 13 " and so on. Every number is
    // thus its own offset, and a shortened name shows where it was cut.
    std::string name;
    while (name.size() < 3000) name += std::to_string(name.size()) + ' ';  // a cut shows
    Run("SELECT a AS \"" + name + "\", b FROM t");
    // The result grid itself has to hold the full name first; otherwise a cut could not be laid to
    // the export window.
    ASSERT_EQ(Headers(), (Strings{name, "b"}));
    OpenExport();
    EXPECT_EQ(ExportRows(), (Strings{name, "b"}));
}

TEST_F(ExportWindowTest, IsFilledOnceAndReplacedByAFreshOneOnTheNextOpening) {
    OpenShop();
    Run("SELECT a, b FROM t");
    OpenExport();
    // Ticks and choices are set so that the second opening has something to lose.
    TickAll();
    Choose(SingleQuote, Comma);
    Idle();
    ASSERT_EQ(gui::GadgetText(DelimiterCombo), "Single quote");
    gui::driver::Activate(MainWindow);
    Run("SELECT a, b, c FROM t");  // an open window keeps its rows
    EXPECT_EQ(ExportRows(), (Strings{"a", "b"}));
    OpenExport();
    EXPECT_EQ(ExportRows(), (Strings{"a", "b", "c"}));
    EXPECT_EQ(Ticks(), (Bools{false, false, false}));
    EXPECT_EQ(gui::GadgetText(DelimiterCombo), "");
    EXPECT_EQ(gui::GadgetText(SeparatorCombo), "");
    // Still two entries: filling the old combo again would have given four.
    EXPECT_EQ(gui::ItemCount(DelimiterCombo), 2);
}

TEST_F(ExportWindowTest, CtrlTAndCtrlUTickAndUntickEveryRowAndCountTheResultColumns) {
    OpenShop();
    Run("SELECT a, b, c, a || b FROM t");
    OpenExport();
    // One row is ticked beforehand, so that Ctrl+T has to set ticks and not flip them; flipping
    // would leave row 1 unticked.
    gui::driver::ToggleCheck(ExportColumnList, 1);
    gui::driver::ClickGridRow(ExportColumnList, 2, gui::ModNone);
    gui::driver::PressKey(gui::KeyTab, gui::ModNone);  // the focus moves on to DelimiterCombo
    Idle();
    // Without a selected row and a focus elsewhere, the later checks on selection and focus would
    // pass for nothing.
    ASSERT_TRUE(gui::driver::GridRowSelected(ExportColumnList, 2));
    ASSERT_NE(gui::driver::FocusedGadget(), ExportColumnList);
    TickAll();
    EXPECT_EQ(Ticks(), (Bools{true, true, true, true}));
    EXPECT_EQ(Message(), "Information: 4 Item(s) tagged");
    EXPECT_EQ(gui::driver::FocusedGadget(), ExportColumnList);
    for (int r = 0; r < 4; ++r) {
        EXPECT_FALSE(gui::driver::GridRowSelected(ExportColumnList, r)) << r;
        EXPECT_FALSE(gui::driver::GridRowFocused(ExportColumnList, r)) << r;
    }
    // Gives Ctrl+U a selected row of its own to clear.
    gui::driver::ClickGridRow(ExportColumnList, 3, gui::ModNone);
    gui::driver::PressKey('U', gui::ModControl);
    Idle();
    EXPECT_EQ(Ticks(), (Bools{false, false, false, false}));
    EXPECT_EQ(Message(), "Information: 4 Item(s) untagged");
    EXPECT_FALSE(gui::driver::GridRowSelected(ExportColumnList, 3));
}

// Tells the two counts apart: the list keeps its one row from the first query, while the message
// takes its 3 from the newer result.
TEST_F(ExportWindowTest, CtrlTAfterAWiderQueryTicksTheRowsThereAreAndCountsTheNewColumns) {
    OpenShop();
    Run("SELECT a FROM t");
    OpenExport();
    gui::driver::Activate(MainWindow);
    Run("SELECT a, b, c FROM t");
    gui::driver::Activate(ExportWindow);
    TickAll();
    EXPECT_EQ(Ticks(), Bools{true});
    EXPECT_EQ(Message(), "Information: 3 Item(s) tagged");
}

TEST_F(ExportWindowTest, AResultWithoutColumnsGivesAnEmptyList) {
    OpenShop();
    Run("   ");
    // The blank query has to give a result of no columns, or the empty list below would prove
    // nothing.
    ASSERT_EQ(AppState.ResultColumnCount, 0);
    OpenExport();
    EXPECT_TRUE(gui::driver::WindowExists(ExportWindow));
    EXPECT_EQ(gui::GridRowCount(ExportColumnList), 0);
    TickAll();
    EXPECT_EQ(Message(), "Information: 0 Item(s) tagged");
}

struct CloseCase {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*close)();
};

class ExportWindowCloseTest : public ExportWindowTest,
                              public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ExportWindowCloseTest, ClosesTheWindowAndLeavesTheMainWindowUsable) {
    OpenShop();
    Run("SELECT a FROM t");
    OpenExport();
    ASSERT_EQ(gui::driver::ActiveWindow(), ExportWindow);
    GetParam().close();
    Idle();
    EXPECT_FALSE(gui::driver::WindowExists(ExportWindow));
    EXPECT_TRUE(gui::driver::IsWindowVisible(MainWindow));
    // Opens without a new query, so closing the window must also leave the last run counting as
    // data.
    OpenExport();
    EXPECT_TRUE(gui::driver::WindowExists(ExportWindow));
}

// The name of the case becomes part of the test's name, so it has to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, ExportWindowCloseTest,
    ::testing::Values(CloseCase{"Escape",
                                [] { gui::driver::PressKey(gui::KeyEscape, gui::ModNone); }},
                      CloseCase{"ExitExportButton", [] { gui::driver::Click(ExitExportButton); }},
                      CloseCase{"CloseBox", [] { gui::driver::CloseBox(ExportWindow); }}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

}  // namespace
