// Marking rows with Ctrl+T and Ctrl+U, and copying the marked rows with Ctrl+C: the
// messages, the selection and focus they leave, and the clipboard's bytes.
#include <string>
#include <vector>

#include "db_scenario.h"

namespace {

using gui::driver::ClickGridRow;
using gui::driver::PressKey;

const char* const PeopleSql =
    "CREATE TABLE people(id INTEGER, name TEXT, age INTEGER);"
    "INSERT INTO people VALUES (1, 'Ann', 30), (2, 'Bob', 41), (3, 'Z\xC3\xBCrich', NULL),"
    " (4, 'a|b', 7), (5, 'two' || char(13) || char(10) || 'lines', '');";

class Marking : public DbScenario {
  protected:
    void SetUp() override {
        DbScenario::SetUp();
        Open(MakeDb("people.db", PeopleSql));
        Run("SELECT * FROM people");
        ASSERT_EQ(gui::GridRowCount(ResultList), 5);
        gui::driver::SetClipboardFromOutside("from before");
    }
    void TearDown() override {
        gui::driver::HoldClipboard(false);
        DbScenario::TearDown();
    }

    static void Press(char letter) {
        PressKey(letter, gui::ModControl);
        RunUntilIdle();
    }

    static std::vector<int> Selected() {
        std::vector<int> rows;
        for (int r = 0; r < gui::GridRowCount(ResultList); ++r) {
            if (gui::GridRowSelected(ResultList, r)) rows.push_back(r);
        }
        return rows;
    }
    static std::vector<int> Focused() {
        std::vector<int> rows;
        for (int r = 0; r < gui::GridRowCount(ResultList); ++r) {
            if (gui::GridRowFocused(ResultList, r)) rows.push_back(r);
        }
        return rows;
    }
};

const std::string kAllRows =
    "1|Ann|30|\r\n2|Bob|41|\r\n3|Z\xFCrich||\r\n4|a|b|7|\r\n5|two\r\nlines||\r\n";

TEST_F(Marking, CtrlTMarksEveryRowMovesTheFocusToTheGridAndLeavesTheLastRowFocused) {
    ASSERT_EQ(gui::FocusedGadget(), QueryCombo);
    Press('T');
    EXPECT_EQ(Message(), "Information: 5 Item(s) tagged");
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Focused(), std::vector<int>{4});
    EXPECT_EQ(gui::FocusedGadget(), ResultList);
    EXPECT_EQ(gui::driver::ClipboardText(), "from before");
}

TEST_F(Marking, CtrlUUnmarksEveryRowAndLeavesTheFocusWhereItIs) {
    Press('T');
    Press('U');
    EXPECT_EQ(Message(), "Information: 5 Item(s) untagged");
    EXPECT_TRUE(Selected().empty());
    EXPECT_TRUE(Focused().empty());
    EXPECT_EQ(gui::FocusedGadget(), ResultList);
    gui::driver::TypeText(QueryCombo, "SELECT 1");
    Press('U');
    EXPECT_EQ(gui::FocusedGadget(), QueryCombo);
}

TEST_F(Marking, CtrlTThenCtrlCCopiesEveryRowByteForByte) {
    Press('T');
    Press('C');
    EXPECT_EQ(Message(), "Information: [5] lines copied to the clipboard");
    EXPECT_EQ(gui::driver::ClipboardText(), kAllRows);
}

TEST_F(Marking, RowsMarkedWithTheMouseAreCopiedInGridOrder) {
    ClickGridRow(ResultList, 3, gui::ModNone);
    ClickGridRow(ResultList, 0, gui::ModControl);
    ClickGridRow(ResultList, 1, gui::ModControl);
    Idle();
    ASSERT_EQ(Selected(), (std::vector<int>{0, 1, 3}));
    Press('C');
    EXPECT_EQ(gui::driver::ClipboardText(), "1|Ann|30|\r\n2|Bob|41|\r\n4|a|b|7|\r\n");
    EXPECT_EQ(Message(), "Information: [3] lines copied to the clipboard");
}

TEST_F(Marking, CtrlCInTheQueryBoxCopiesTheMarkedRowsNotTheBoxText) {
    ClickGridRow(ResultList, 1, gui::ModNone);
    gui::driver::TypeText(QueryCombo, "SELECT * FROM people");
    Idle();
    ASSERT_EQ(gui::FocusedGadget(), QueryCombo);
    Press('C');
    EXPECT_EQ(gui::driver::ClipboardText(), "2|Bob|41|\r\n");
    EXPECT_EQ(gui::GadgetText(QueryCombo), "SELECT * FROM people");
}

TEST_F(Marking, ANewQueryDropsTheMarksAndCopyingNothingEmptiesTheClipboard) {
    Press('T');
    Run("SELECT name FROM people WHERE id < 3");
    EXPECT_TRUE(Selected().empty());
    Press('C');
    EXPECT_EQ(Message(), "Information: [0] lines copied to the clipboard");
    EXPECT_EQ(gui::driver::ClipboardText(), "");
}

TEST_F(Marking, AnEmptyResultReportsZeroAndLeavesTheClipboardAlone) {
    Run("SELECT * FROM people WHERE id > 99");
    Press('T');
    EXPECT_EQ(Message(), "Information: 0 Item(s) tagged");
    Press('U');
    EXPECT_EQ(Message(), "Information: 0 Item(s) untagged");
    Press('C');
    EXPECT_EQ(Message(), "Information: There is nothing marked to copy from!!");
    EXPECT_EQ(gui::driver::ClipboardText(), "from before");
}

TEST_F(Marking, AClipboardHeldByAnotherProgramIsReportedAsAnError) {
    Press('T');
    gui::driver::HoldClipboard(true);
    Press('C');
    EXPECT_EQ(Message(),
              "Error: Cannot put the marked lines on the clipboard, another program holds it open");
    gui::driver::HoldClipboard(false);
    EXPECT_EQ(gui::driver::ClipboardText(), "from before");
    Press('C');
    EXPECT_EQ(Message(), "Information: [5] lines copied to the clipboard");
    EXPECT_EQ(gui::driver::ClipboardText(), kAllRows);
}

}  // namespace
