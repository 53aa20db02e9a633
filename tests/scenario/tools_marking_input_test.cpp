// The marks that the user's clicks and keys leave on the grid, as a table of input sequences:
// each runs on a fresh result of 1, 3 or 30 rows with the grid focused, and must leave the
// marked rows, the focused row and the anchor (where Shift extends from) of the table. On the
// real controls a plain multi-selection list view of the same rows gets the same input, and the
// grid must end as that control ends; the table itself is held to the control there, so that
// it says what the control does.
#include <ostream>
#include <string>
#include <vector>

#include "../support/reference_list.h"
#include "db_scenario.h"

namespace {

// clang-format off
const char* const kNames[] = {
    "Ann", "Bob", "Cy",  "Dee", "Eve", "Fay", "Gus", "Hal", "Ida", "Jo",
    "Kim", "Lee", "Max", "Ned", "Ola", "Pat", "Quin", "Roy", "Sue", "Tom",
    "Uma", "Vic", "Wes", "Xia", "Yul", "Zoe", "Abe", "Bea", "Cal", "Dot"};
// clang-format on

constexpr int kEmpty = 99;  // a row past the last: the empty space below the rows
// Short forms that keep each case of the table on a line or two; they are combined with |, as in
// kCtrl | kShift.
constexpr int kShift = gui::ModShift;
constexpr int kCtrl = gui::ModControl;

// Fills the fields in the order kind, row, modifiers, target row. The row may be kEmpty, for a
// click below the last row.
GridStep Click(int row, int modifiers = 0) {
    return {GridStep::Click, row, modifiers, 0};
}
GridStep RightClick(int row) {
    return {GridStep::RightClick, row, 0, 0};
}
GridStep DoubleClick(int row) {
    return {GridStep::DoubleClick, row, 0, 0};
}
// The start goes into the row field and the end into the last one. Either may lie outside the
// rows: a drag from kEmpty draws a frame instead of pressing on a row.
GridStep Drag(int from, int to) {
    return {GridStep::Drag, from, 0, to};
}
// Puts the key code where other steps have their row; Give() reads it back from there.
GridStep Key(int key, int modifiers = 0) {
    return {GridStep::Key, key, modifiers, 0};
}
// Kinds of their own and not Key steps, so that each side can carry them out in its own way;
// Give() sends them to the program as Ctrl+T and Ctrl+U.
const GridStep CtrlT{GridStep::MarkAll, 0, 0, 0};
const GridStep CtrlU{GridStep::UnmarkAll, 0, 0, 0};

// Both ends are included, so RowRange(3, 6) gives 3, 4, 5, 6. A first row past the last gives an
// empty list.
std::vector<int> RowRange(int first, int last) {
    std::vector<int> rows;
    for (int row = first; row <= last; ++row) rows.push_back(row);
    return rows;
}

// One line of the table: a result size, the input given to it and the marks that must remain.
struct MarkingCase {
    const char* name;
    // At most 30, the number of names. Three rows leave empty space below them to click on, and
    // one row tests keys that have nowhere to go.
    int rows;
    // Given unchanged both to the grid and to the reference control.
    std::vector<GridStep> steps;
    // The marked rows in ascending order, then the focused row, with -1 for none, then the anchor.
    // Click(3) and Shift+Click(6) give rows 3 to 6, focus 6, anchor 3. With Ctrl and Shift
    // together the anchor moves to the clicked row, and if the old anchor row is unmarked no range
    // is added: after 0 to 3 are marked and 2 is turned off, such a click on 5 leaves 0, 1, 3, 5.
    MarksOutcome expected;
};

// clang-format off
const MarkingCase kCases[] = {
    {"CtrlTThenDownKeepsEveryMark", 30, {CtrlT, Key(gui::KeyDown)}, {RowRange(0, 29), 29, 0}},
    {"CtrlTThenEndKeepsEveryMark", 30, {CtrlT, Key(gui::KeyEnd)}, {RowRange(0, 29), 29, 0}},
    {"CtrlTThenShiftClickOnEmptySpaceKeepsEveryMark", 3, {CtrlT, Click(kEmpty, kShift)}, {RowRange(0, 2), 2, 0}},
    {"ClickOnEmptySpaceUnmarksEveryRow", 3, {Click(1), Click(kEmpty)}, {{}, 1, 1}},
    {"CtrlClickOnEmptySpaceKeepsTheMarks", 3, {Click(1), Click(kEmpty, kCtrl)}, {{1}, 1, 1}},
    {"ClickMarksTheRowAlone", 30, {Click(2), Click(4)}, {{4}, 4, 4}},
    {"CtrlClickTurnsOneRow", 30, {Click(2), Click(5, kCtrl), Click(2, kCtrl)}, {{5}, 2, 2}},
    {"ShiftClickMarksFromTheAnchor", 30, {Click(3), Click(6, kShift)}, {RowRange(3, 6), 6, 3}},
    {"ShiftClickExtendsFromTheLastCtrlClick", 30, {Click(1), Click(4, kCtrl), Click(6, kShift)}, {RowRange(4, 6), 6, 4}},
    {"CtrlShiftClickAddsTheRangeFromTheAnchor", 30, {Click(1), Click(4, kCtrl | kShift)}, {RowRange(1, 4), 4, 4}},
    {"CtrlShiftClickAfterACtrlClickThatUnmarked", 30,
     {Click(0), Click(3, kShift), Click(2, kCtrl), Click(5, kCtrl | kShift)}, {{0, 1, 3, 5}, 5, 5}},
    {"CtrlTThenClickOnAMarkedRowMarksItAlone", 30, {CtrlT, Click(5)}, {{5}, 5, 5}},
    {"CtrlTThenCtrlClickUnmarksOneRow", 30, {CtrlT, Click(3, kCtrl)}, {{0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}, 3, 3}},
    {"CtrlTThenShiftClickMarksFromTheAnchorOfTheClickBefore", 30, {Click(1), CtrlT, Click(3, kShift)}, {RowRange(1, 3), 3, 1}},
    {"APressOnAMarkedRowThatBecomesADragKeepsTheMarks", 30, {CtrlT, Drag(3, 6)}, {RowRange(0, 29), 3, 0}},
    {"ADragFromAnUnmarkedRowMarksThatRow", 30, {Drag(2, 5)}, {{2}, 2, 2}},
    {"CtrlSpaceMakesTheAnchorOfTheNextShiftClick", 30,
     {Key(gui::KeyDown), Key(gui::KeyDown, kCtrl), Key(gui::KeyDown, kCtrl), Key(gui::KeySpace, kCtrl), Click(5, kShift)},
     {RowRange(2, 5), 5, 2}},
    {"UpOnAOneRowGridKeepsTheMark", 1, {CtrlT, Key(gui::KeyUp)}, {{0}, 0, 0}},
    {"HomeOnAOneRowGridKeepsTheMark", 1, {CtrlT, Key(gui::KeyHome)}, {{0}, 0, 0}},
    {"PageUpOnAOneRowGridKeepsTheMark", 1, {CtrlT, Key(gui::KeyPageUp)}, {{0}, 0, 0}},
    {"DoubleClickAfterCtrlTMarksItsRowAlone", 30, {CtrlT, Click(4), DoubleClick(4)}, {{4}, 4, 4}},
    {"RightClickOnAMarkedRowKeepsTheMarks", 30, {CtrlT, RightClick(4)}, {RowRange(0, 29), 4, 0}},
    {"RightClickOnAnUnmarkedRowMarksItAlone", 30, {Click(1), RightClick(4)}, {{4}, 4, 4}},
    {"RightClickOnEmptySpaceUnmarksEveryRow", 3, {Click(1), RightClick(kEmpty)}, {{}, 1, 1}},
    {"SpaceAfterCtrlTMarksTheFocusedRowAlone", 30, {CtrlT, Key(gui::KeySpace)}, {{29}, 29, 29}},
    {"ALetterAfterCtrlTMarksTheFirstRowBeginningWithIt", 30, {CtrlT, Key('D')}, {{3}, 3, 3}},
    {"ALetterMarksTheNextRowBeginningWithIt", 30, {Click(0), Key('A')}, {{26}, 26, 26}},
    {"ShiftDownExtendsFromTheAnchor", 30, {Click(5), Key(gui::KeyDown, kShift), Key(gui::KeyDown, kShift)}, {RowRange(5, 7), 7, 5}},
    {"ShiftUpExtendsFromTheAnchor", 30, {Click(5), Key(gui::KeyUp, kShift)}, {{4, 5}, 4, 5}},
    {"CtrlDownMovesOnlyTheFocus", 30, {Click(5), Key(gui::KeyDown, kCtrl), Key(gui::KeyDown, kCtrl)}, {{5}, 7, 5}},
    {"CtrlShiftDownExtendsFromTheAnchor", 30, {Click(5), Key(gui::KeyDown, kCtrl | kShift)}, {{5, 6}, 6, 5}},
    {"HomeMarksTheFirstRowAlone", 30, {Click(5), Key(gui::KeyHome)}, {{0}, 0, 0}},
    {"ShiftEndMarksToTheLastRow", 30, {Click(27), Key(gui::KeyEnd, kShift)}, {RowRange(27, 29), 29, 27}},
    {"PageDownOnAShortGridMarksTheLastRow", 3, {Click(0), Key(gui::KeyPageDown)}, {{2}, 2, 2}},
    {"ShiftPageUpOnAShortGridMarksToTheFirstRow", 3, {Click(2), Key(gui::KeyPageUp, kShift)}, {RowRange(0, 2), 0, 2}},
    {"CtrlPageDownMovesOnlyTheFocus", 3, {Click(0), Key(gui::KeyPageDown, kCtrl)}, {{0}, 2, 0}},
    {"LeftAndRightKeepTheMarks", 30, {Click(3), Key(gui::KeyRight), Key(gui::KeyLeft, kShift)}, {{3}, 3, 3}},
    {"AFrameDraggedFromEmptySpaceMarksTheRowsItTouches", 3, {Click(0), Drag(kEmpty, 1)}, {{1, 2}, 0, 0}},
    {"AFrameFromEmptySpaceToTheFirstRowMarksEveryRow", 3, {Click(1), Drag(kEmpty, 0)}, {RowRange(0, 2), 1, 1}},
    {"DownWithNoRowFocusedMarksTheFirstRow", 3, {Key(gui::KeyDown)}, {{0}, 0, 0}},
    {"CtrlUAfterCtrlTLeavesNoMarkAndNoFocus", 3, {CtrlT, CtrlU}, {{}, -1, 0}},
};
// clang-format on

// Names the case in a failure, not its bytes.
void PrintTo(const MarkingCase& c, std::ostream* out) {
    *out << c.name;
}

class MarkingInput : public DbScenario, public ::testing::WithParamInterface<MarkingCase> {
  protected:
    // Stores all 30 names for every case; the query in the test then takes as many as the case
    // needs. The name is selected as the first column, which the letter keys search: from row 0,
    // "Ann", the key A goes on to row 26, "Abe".
    void SetUp() override {
        DbScenario::SetUp();
        std::string sql = "CREATE TABLE items(name TEXT, n INTEGER);";
        for (int n = 0; n < 30; ++n)
            sql += "INSERT INTO items VALUES ('" + std::string(kNames[n]) + "', " +
                   std::to_string(n) + ");";
        Open(MakeDb("items.db", sql));
    }

    // The step as the user gives it to the program.
    static void Give(const GridStep& step) {
        // Carries out one step through the driver; the kind decides which fields count.
        switch (step.kind) {
            case GridStep::Click:
                gui::driver::ClickGridRow(ResultList, step.row, step.modifiers);
                break;
            case GridStep::RightClick:
                gui::driver::RightClickGridRow(ResultList, step.row, step.modifiers);
                break;
            case GridStep::DoubleClick:
                gui::driver::DoubleClickGridRow(ResultList, step.row);
                break;
            case GridStep::Drag:
                gui::driver::DragGridRow(ResultList, step.row, step.toRow);
                break;
            case GridStep::Key:
                // For this kind the row field holds the key code.
                gui::driver::PressKey(step.row, step.modifiers);
                break;
            case GridStep::MarkAll:
                gui::driver::PressKey('T', gui::ModControl);
                break;
            case GridStep::UnmarkAll:
                gui::driver::PressKey('U', gui::ModControl);
                break;
        }
        // The effect of a step has to be complete before the next one, which builds on its focus
        // and anchor.
        RunUntilIdle();
    }

    // Reads the marks back from the grid. Going through the rows upwards gives the ascending order
    // that the expected lists and the copied rows are compared in. If no row has the focus, the
    // field keeps its initial value.
    static MarksOutcome Outcome() {
        MarksOutcome outcome;
        for (int row = 0; row < gui::GridRowCount(ResultList); ++row) {
            if (gui::driver::GridRowSelected(ResultList, row)) outcome.marked.push_back(row);
            if (gui::driver::GridRowFocused(ResultList, row)) outcome.focus = row;
        }
        outcome.anchor = gui::driver::GridAnchorRow(ResultList);
        return outcome;
    }
};

// Turns an outcome into a text such as "marked { 3 4 5 6 }, focus 6, anchor 3". Comparing these
// texts makes a failure show both states in full.
std::string Describe(const MarksOutcome& outcome) {
    std::string text = "marked {";
    for (int row : outcome.marked) text += " " + std::to_string(row);
    return text + " }, focus " + std::to_string(outcome.focus) + ", anchor " +
           std::to_string(outcome.anchor);
}

// Runs the case on the grid and, if there is a reference control, on that as well, and then checks
// that copying would take the same rows.
TEST_P(MarkingInput, LeavesTheMarksOfAListView) {
    const MarkingCase& c = GetParam();
    // The condition on n sets the number of rows, and the ordering makes row numbers equal to n,
    // on which the expected rows rest.
    Run("SELECT name, n FROM items WHERE n < " + std::to_string(c.rows) + " ORDER BY n");
    ASSERT_EQ(gui::GridRowCount(ResultList), c.rows);
    // Key steps go to the gadget with the focus, so the grid must have it before the first one.
    gui::SetFocus(ResultList);
    for (const GridStep& step : c.steps) Give(step);
    const MarksOutcome marks = Outcome();

    // An empty optional means that there is no control to compare with. Otherwise the two checks
    // separate the causes: the first fails if the grid strays from the control, the second if the
    // table does.
    if (const std::optional<MarksOutcome> control = ReferenceListOutcome(Cells(), c.steps)) {
        EXPECT_EQ(Describe(marks), Describe(*control)) << "the grid, then the list view";
        EXPECT_EQ(Describe(*control), Describe(c.expected)) << "the list view, then the table";
    } else {
        // Without a control, the table is the sole measure for the grid.
        EXPECT_EQ(Describe(marks), Describe(c.expected));
    }
    // What a copy takes is what the grid shows marked.
    std::vector<int> copied;
    // The search begins after the given row, so -1 includes row 0, and a negative answer ends the
    // loop.
    for (int row = gui::GridNextSelectedRow(ResultList, -1); row >= 0;
         row = gui::GridNextSelectedRow(ResultList, row))
        copied.push_back(row);
    EXPECT_EQ(copied, marks.marked);
}

INSTANTIATE_TEST_SUITE_P(Sequences, MarkingInput, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
