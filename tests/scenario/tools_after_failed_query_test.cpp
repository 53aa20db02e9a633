// The result tools after a statement that cannot be prepared: the grid keeps column 0 of the
// rows before, with their cells, and the export window, the dump, marking and copying, and
// the search work on exactly that column, never on the cells of the columns removed.
#include <string>
#include <vector>

#include "export_scenario.h"

namespace {

using Strings = std::vector<std::string>;

class AfterAFailedQuery : public ExportScenario {
  protected:
    void SetUp() override {
        ExportScenario::SetUp();
        Open(MakeDb("shop.db", ShopSql));
        Run("SELECT * FROM t");
        ASSERT_EQ(Headers(), (Strings{"a", "b", "c"}));
        Run("SELEKT 1");
        ASSERT_EQ(Message(), "Error: The database information could not be retrieved");
        ASSERT_EQ(Headers(), Strings{"a"});
        ASSERT_EQ(Cells(), (std::vector<Strings>{{"1"}, {"2"}}));
    }
    void TearDown() override {
        gui::driver::HoldClipboard(false);
        ExportScenario::TearDown();
    }
};

TEST_F(AfterAFailedQuery, TheExportListsAndWritesTheOneColumnShown) {
    OpenExport();
    EXPECT_EQ(ExportRows(), Strings{"a"});
    TickAll();
    EXPECT_EQ(Message(), "Information: 1 Item(s) tagged");
    Choose(DoubleQuote, Comma);
    Idle();
    const std::string dump = dir_.File("dump.txt");
    ExportTo(dump);
    EXPECT_EQ(ReadFileBytes(dump), "\"1\"\r\n\"2\"\r\n");
}

TEST_F(AfterAFailedQuery, CtrlTAndCtrlCCopyTheCellsShown) {
    gui::driver::SetClipboardFromOutside("from before");
    gui::driver::PressKey('T', gui::ModControl);
    Idle();
    EXPECT_EQ(Message(), "Information: 2 Item(s) tagged");
    gui::driver::PressKey('C', gui::ModControl);
    Idle();
    EXPECT_EQ(Message(), "Information: [2] lines copied to the clipboard");
    EXPECT_EQ(gui::driver::ClipboardText(), "1|\r\n2|\r\n");
}

// Find all paints every cell it scans: the normal colour on the cell of column 0 that does
// not match shows that the scan covered the column shown, and no other.
TEST_F(AfterAFailedQuery, FindSearchesTheColumnShownOnly) {
    gui::driver::PressKey('F', gui::ModControl);
    Idle();
    ASSERT_TRUE(gui::driver::WindowExists(FindWindow));
    gui::driver::TypeText(FindCombo, "2");
    gui::driver::Click(FindAllButton);
    Idle();
    EXPECT_EQ(gui::driver::GridCellColour(ResultList, 0, 0), NormalColour);
    EXPECT_EQ(gui::driver::GridCellColour(ResultList, 1, 0), HighlightColour);
    gui::driver::TypeText(FindCombo, "bob");  // in column c, which the grid no longer has
    gui::driver::PressKey(gui::KeyReturn, gui::ModNone);
    Idle();
    EXPECT_EQ(AppState.MatchRow, 0);
    EXPECT_EQ(AppState.MatchColumn, 0);
    gui::driver::Click(NextMatchButton);
    Idle();
    EXPECT_EQ(AppState.MatchRow, 0);  // nothing found, nothing moved on
}

}  // namespace
