// Marking rows with Ctrl+T and Ctrl+U, and copying the marked rows with Ctrl+C: the
// messages, the selection and focus they leave, and the clipboard's bytes.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "marking_scenario.h"

namespace {

TEST_F(Marking, CtrlTMarksEveryRowMovesTheFocusToTheGridAndLeavesTheLastRowFocused) {
    // Pins the starting focus, so that finding it on ResultList below proves Ctrl+T moved it.
    ASSERT_EQ(gui::driver::FocusedGadget(), QueryCombo);
    Press('T');
    EXPECT_EQ(Message(), "Information: 5 Item(s) tagged");
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1, 2, 3, 4}));
    // Focused() lists the rows, so this also fails when the focused state is left on more than one
    // of them.
    EXPECT_EQ(Focused(), std::vector<int>{4});
    EXPECT_EQ(gui::driver::FocusedGadget(), ResultList);
    // Marking alone does not touch the clipboard.
    EXPECT_EQ(gui::driver::ClipboardText(), "from before");
}

TEST_F(Marking, CtrlUUnmarksEveryRowAndLeavesTheFocusWhereItIs) {
    Press('T');
    Press('U');
    EXPECT_EQ(Message(), "Information: 5 Item(s) untagged");
    EXPECT_TRUE(Selected().empty());
    EXPECT_TRUE(Focused().empty());
    EXPECT_EQ(gui::driver::FocusedGadget(), ResultList);
    // Typing puts the focus in the query box. The Ctrl+U above left it in the grid, which could
    // not show whether the command sends it there; from here it could.
    gui::driver::TypeText(QueryCombo, "SELECT 1");
    Press('U');
    EXPECT_EQ(gui::driver::FocusedGadget(), QueryCombo);
}

TEST_F(Marking, CtrlTThenCtrlCCopiesEveryRowByteForByte) {
    Press('T');
    Press('C');
    EXPECT_EQ(Message(), "Information: [5] lines copied to the clipboard");
    EXPECT_EQ(gui::driver::ClipboardText(), kAllRows);
}

TEST_F(Marking, RowsMarkedWithTheMouseAreCopiedInGridOrder) {
    // The rows are clicked in the order 3, 0, 1 but must be copied as 0, 1, 3. The plain click
    // drops earlier marks, and each Ctrl+click adds its row.
    gui::driver::ClickGridRow(ResultList, 3, gui::ModNone);
    gui::driver::ClickGridRow(ResultList, 0, gui::ModControl);
    gui::driver::ClickGridRow(ResultList, 1, gui::ModControl);
    Idle();
    ASSERT_EQ(Selected(), (std::vector<int>{0, 1, 3}));
    Press('C');
    // A bar follows each cell and CR LF each row. The last row has four bars where the others have
    // three, as the bar inside its value a|b is copied as it stands.
    EXPECT_EQ(gui::driver::ClipboardText(), "1|Ann|30|\r\n2|Bob|41|\r\n4|a|b|7|\r\n");
    EXPECT_EQ(Message(), "Information: [3] lines copied to the clipboard");
}

TEST_F(Marking, UnmarkingOneOfManyMarkedRowsCopiesTheRowsOnBothSidesOfIt) {
    // The rows hold x from 1 to 3000, so the row at index i shows i + 1.
    Run("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 3000)"
        " SELECT x, 'row ' || x FROM c");
    ASSERT_EQ(gui::GridRowCount(ResultList), 3000);
    Press('T');
    // Index 1499 is the row with x = 1500. The Ctrl+click takes its mark away and leaves two
    // marked runs, 0 to 1498 and 1500 to 2999.
    gui::driver::ClickGridRow(ResultList, 1499, gui::ModControl);
    Idle();
    Press('C');
    EXPECT_EQ(Message(), "Information: [2999] lines copied to the clipboard");
    std::string expected;
    for (int x = 1; x <= 3000; ++x) {
        if (x != 1500) expected += std::to_string(x) + "|row " + std::to_string(x) + "|\r\n";
    }
    const std::string copied = gui::driver::ClipboardText();
    EXPECT_EQ(copied.size(), expected.size());
    // Comparing inside EXPECT_TRUE keeps a failure from printing two texts of 45770 bytes; the
    // offset is shown instead. The four-iterator mismatch stops at the shorter text, so unequal
    // lengths are fine.
    EXPECT_TRUE(copied == expected)
        << "the first difference is at byte "
        << std::mismatch(copied.begin(), copied.end(), expected.begin(), expected.end()).first -
               copied.begin();
}

// After Ctrl+T the mouse works on every row marked, as after marking them one by one; the
// copy takes the marks it leaves. Row 1 is clicked first, as the anchor of a Shift+click.
TEST_F(Marking, ClicksAfterCtrlTWorkOnEveryRowMarked) {
    // One run of the loop: the clicks given after Ctrl+T, as row and modifiers, and the rows
    // marked after them. The text in clicks names the run when a check fails.
    struct Case {
        const char* clicks;
        std::vector<std::pair<int, int>> rowsAndModifiers;
        std::vector<int> marked;
    };
    // Each run starts with rows 0 to 4 marked. The Shift+click on row 3 reaches back to the anchor
    // at row 1 and drops the marks outside 1 to 3, which also shows that Ctrl+T leaves the anchor
    // alone.
    const Case cases[] = {
        {"a click", {{3, gui::ModNone}}, {3}},
        {"a Ctrl+click", {{3, gui::ModControl}}, {0, 1, 2, 4}},
        {"two Ctrl+clicks on one row",
         {{3, gui::ModControl}, {3, gui::ModControl}},
         {0, 1, 2, 3, 4}},
        {"a Shift+click", {{3, gui::ModShift}}, {1, 2, 3}},
        // The Ctrl+click unmarked its row, so the Ctrl+Shift+click marks only its own.
        {"a Ctrl+click, then Ctrl+Shift+click",
         {{2, gui::ModControl}, {4, gui::ModControl | gui::ModShift}},
         {0, 1, 3, 4}},
    };
    for (const Case& c : cases) {
        // Repeated for each run, as the clicks of the run before may have left the anchor on
        // another row.
        gui::driver::ClickGridRow(ResultList, 1, gui::ModNone);
        Press('T');
        for (const auto& [row, modifiers] : c.rowsAndModifiers)
            gui::driver::ClickGridRow(ResultList, row, modifiers);
        Idle();
        EXPECT_EQ(Selected(), c.marked) << c.clicks;
        Press('C');
        EXPECT_EQ(Message(), "Information: [" + std::to_string(c.marked.size()) +
                                 "] lines copied to the clipboard")
            << c.clicks;
    }
}

// Unmarking every row must not move the view: the grid keeps showing the rows it showed, and
// marks given afterwards are the only ones there.
TEST_F(Marking, CtrlUOnAScrolledGridKeepsItsRowsInViewAndLeavesNoMark) {
    Run("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 3000)"
        " SELECT x, 'row ' || x FROM c");
    gui::GridEnsureVisible(ResultList, 2000);
    Press('T');
    // Read after Ctrl+T, so that only what Ctrl+U does to the view is judged.
    const int top = gui::driver::GridTopRow(ResultList);
    // At row 0, a grid that jumped back to its start would pass unnoticed.
    ASSERT_GT(top, 0);
    Press('U');
    EXPECT_EQ(Message(), "Information: 3000 Item(s) untagged");
    EXPECT_EQ(gui::driver::GridTopRow(ResultList), top);
    // The search from -1 begins at the first row, and an answer of -1 means that no row is marked.
    EXPECT_EQ(gui::GridNextSelectedRow(ResultList, -1), -1);
    // A Ctrl+click keeps other marks, so one that Ctrl+U missed would show up in the copied text;
    // a plain click would hide it.
    gui::driver::ClickGridRow(ResultList, top, gui::ModControl);
    Idle();
    Press('C');
    EXPECT_EQ(gui::driver::ClipboardText(),
              std::to_string(top + 1) + "|row " + std::to_string(top + 1) + "|\r\n");
}

TEST_F(Marking, CtrlCInTheQueryBoxCopiesTheMarkedRowsNotTheBoxText) {
    gui::driver::ClickGridRow(ResultList, 1, gui::ModNone);
    // Moves the focus to the box while row 1 stays marked in the grid.
    gui::driver::TypeText(QueryCombo, "SELECT * FROM people");
    Idle();
    ASSERT_EQ(gui::driver::FocusedGadget(), QueryCombo);
    Press('C');
    EXPECT_EQ(gui::driver::ClipboardText(), "2|Bob|41|\r\n");
    EXPECT_EQ(gui::GadgetText(QueryCombo), "SELECT * FROM people");
}

TEST_F(Marking, ANewQueryDropsTheMarksAndCopyingNothingEmptiesTheClipboard) {
    Press('T');
    Run("SELECT name FROM people WHERE id < 3");
    EXPECT_TRUE(Selected().empty());
    // With rows in the grid but none marked, the copy still goes ahead and replaces the
    // clipboard's text with an empty one. A grid without rows, as in the next test, keeps the old
    // text.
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
    // Let go before the clipboard is read and the copy tried again.
    gui::driver::HoldClipboard(false);
    EXPECT_EQ(gui::driver::ClipboardText(), "from before");
    // Ctrl+T is not pressed again: the five lines copied now show that the failed copy kept the
    // marks.
    Press('C');
    EXPECT_EQ(Message(), "Information: [5] lines copied to the clipboard");
    EXPECT_EQ(gui::driver::ClipboardText(), kAllRows);
}

}  // namespace
