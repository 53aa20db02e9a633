// The headless backend's model of what a user sees: window geometry and replacement, grid
// columns over the cell store and their fitting, status fields, dialogs answered by the
// driver, the clipboard and the validation of embedded icons.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "driver/headless/headless_hooks.h"
#include "gui/gui.h"
#include "gui_icon_file.h"

namespace {

// Checks what the headless backend remembers and would show, mostly by setting state through the
// program's gui calls and reading it back through gui::driver or gui::headless. The fixture opens
// a window with a one-column grid and does not show it, since most state can be read without that;
// tests that send keys or clicks show it first. Two parameterised fixtures build on the same
// window, one for the outcomes of placing clipboard text and one for icon files with a single
// fault each.
constexpr int kWin = 1;
constexpr int kGrid = 2;

class HeadlessModel : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(gui::InitToolkit());
        ASSERT_NE(gui::OpenWindow(kWin, 905, 602, "title"), 0u);
        // The grid starts with this one column, number 0, so columns a test inserts are numbered
        // from 1.
        ASSERT_TRUE(gui::CreateGrid(kWin, kGrid, 10, 10, 700, 515, "itemslist", 2048));
    }
    void TearDown() override { gui::ReleaseAll(); }

    // The cells are taken by value and the views point into that copy, which lives until the
    // append has returned.
    void AppendRow(std::vector<std::string> cells) {
        std::vector<std::string_view> views(cells.begin(), cells.end());
        ASSERT_TRUE(gui::GridAppendRow(kGrid, views.data(), static_cast<int>(views.size())));
    }
};

TEST_F(HeadlessModel, WindowIsCentredWithItsFrameAroundTheClientArea) {
    const gui::Rect client = gui::driver::WindowClientRect(kWin);
    const gui::Rect outer = gui::driver::WindowOuterRect(kWin);
    EXPECT_EQ(client.width, 905);
    EXPECT_EQ(client.height, 602);
    EXPECT_GT(outer.width, client.width);
    EXPECT_GT(outer.height, client.height);
    // The model's screen is 1024 by 768. The outer rectangle is what gets centred, so the client
    // area need not sit exactly in the middle.
    EXPECT_EQ(outer.x, (1024 - outer.width) / 2);
    EXPECT_EQ(outer.y, (768 - outer.height) / 2);
    EXPECT_GE(client.x, outer.x);
    EXPECT_LE(client.x + client.width, outer.x + outer.width);
    EXPECT_LE(client.y + client.height, outer.y + outer.height);
    // Opening does not show the window; that takes ShowAppWindow.
    EXPECT_FALSE(gui::driver::IsWindowVisible(kWin));
}

TEST_F(HeadlessModel, WindowLargerThanTheScreenIsClippedToIt) {
    ASSERT_NE(gui::OpenWindow(3, 3000, 2000, "big"), 0u);
    // Both the position and the size are limited: centring a window of this size would otherwise
    // give a negative corner.
    EXPECT_EQ(gui::driver::WindowOuterRect(3), (gui::Rect{0, 0, 1024, 768}));
}

TEST_F(HeadlessModel, OpeningUnderANumberInUseReleasesTheOldWindow) {
    // Belongs to the first window under this number. If it survived the replacement, the Return
    // key below would come back as a command event and not as NoEvent.
    gui::AddShortcut(kWin, gui::KeyReturn, gui::ModNone, 31);
    ASSERT_NE(gui::OpenWindow(kWin, 100, 50, "again"), 0u);
    EXPECT_FALSE(gui::GadgetExists(kGrid));
    EXPECT_EQ(gui::driver::WindowTitle(kWin), "again");
    gui::ShowAppWindow(kWin);
    gui::driver::PressKey(gui::KeyReturn, gui::ModNone);
    gui::Event e;
    ASSERT_TRUE(gui::PollEvent(e));
    EXPECT_EQ(e.kind, gui::NoEvent);
}

TEST_F(HeadlessModel, CallsOnNumbersWithoutAWindowOrGadgetDoNothing) {
    gui::SetWindowTitle(9, "x");
    gui::SetGadgetText(99, "x");
    // Reading from a missing number gives an empty value (empty text, 0 or false), so callers need
    // no check for existence first.
    EXPECT_EQ(gui::driver::WindowTitle(9), "");
    EXPECT_EQ(gui::GadgetText(99), "");
    EXPECT_FALSE(gui::CreateButton(9, 50, 0, 0, 1, 1, "x"));
    EXPECT_EQ(gui::driver::NativeWindowHandle(9), 0u);
    EXPECT_EQ(gui::GridCell(99, 0, 0), "");
    EXPECT_EQ(gui::ItemCount(99), 0);
}

TEST_F(HeadlessModel, RemovedColumnsKeepTheOthersCellsAndNewColumnsStartEmpty) {
    gui::GridInsertColumn(kGrid, 1, "", 100);
    gui::GridInsertColumn(kGrid, 2, "", 100);
    AppendRow({"a0", "b0", "c0"});
    AppendRow({"a1", "b1", "c1"});
    // The column after the removed one moves down, so the cells of c are now read at index 1 while
    // their text is untouched.
    gui::GridRemoveColumn(kGrid, 1);
    EXPECT_EQ(gui::driver::GridColumnCount(kGrid), 2);
    EXPECT_EQ(gui::GridCell(kGrid, 1, 0), "a1");
    EXPECT_EQ(gui::GridCell(kGrid, 1, 1), "c1");
    // Pushes c back to index 2. Rows already held have no text for the new column and read empty
    // there.
    gui::GridInsertColumn(kGrid, 1, "new", 100);
    EXPECT_EQ(gui::GridCell(kGrid, 0, 1), "");
    EXPECT_EQ(gui::GridCell(kGrid, 0, 2), "c0");
    AppendRow({"a2", "n2", "c2"});  // rows keep their places when the layout changes
    EXPECT_EQ(gui::GridCell(kGrid, 0, 2), "c0");
    EXPECT_EQ(gui::GridCell(kGrid, 2, 1), "n2");
    EXPECT_EQ(gui::GridRowCount(kGrid), 3);
}

TEST_F(HeadlessModel, ClearingRowsDropsColoursSelectionAndScroll) {
    AppendRow({"a"});
    AppendRow({"b"});
    gui::GridSetCellColour(kGrid, 1, 0, 726516);
    gui::GridSetRowSelected(kGrid, 1, true);
    gui::GridSetCellColour(kGrid, 5, 0, 1);  // no such row
    EXPECT_EQ(gui::driver::GridCellColour(kGrid, 1, 0), 726516);
    // -1 means that no colour was set; it is also the answer for row 5, which does not exist and
    // whose colouring was ignored.
    EXPECT_EQ(gui::driver::GridCellColour(kGrid, 0, 0), -1);
    EXPECT_EQ(gui::driver::GridCellColour(kGrid, 5, 0), -1);
    gui::GridClearRows(kGrid);
    // Two rows again, so that row 1 exists: the checks below would otherwise pass simply because
    // there is no such row.
    AppendRow({"c"});
    AppendRow({"d"});
    EXPECT_EQ(gui::driver::GridCellColour(kGrid, 1, 0), -1);
    EXPECT_FALSE(gui::driver::GridRowSelected(kGrid, 1));
}

TEST_F(HeadlessModel, OneRowAtMostHoldsTheFocus) {
    for (int r = 0; r < 3; ++r) AppendRow({"x"});
    gui::GridSetRowFocused(kGrid, 0, true);
    // Focus moves and does not add up as selection does: giving it to row 2 takes it from row 0.
    gui::GridSetRowFocused(kGrid, 2, true);
    EXPECT_FALSE(gui::driver::GridRowFocused(kGrid, 0));
    EXPECT_TRUE(gui::driver::GridRowFocused(kGrid, 2));
    gui::GridSetRowFocused(kGrid, 2, false);
    EXPECT_FALSE(gui::driver::GridRowFocused(kGrid, 2));
}

TEST_F(HeadlessModel, EveryRowStateOnSelectsAllAndFocusesTheLastOffClearsBoth) {
    for (int r = 0; r < 3; ++r) AppendRow({"x"});
    // Starts from a mixed state, so the call has to extend the selection and move the focus from
    // row 0 to the last row, not merely fill in blanks.
    gui::GridSetRowSelected(kGrid, 1, true);
    gui::GridSetRowFocused(kGrid, 0, true);
    gui::GridSetEveryRowState(kGrid, true);
    for (int r = 0; r < 3; ++r) EXPECT_TRUE(gui::driver::GridRowSelected(kGrid, r)) << r;
    EXPECT_TRUE(gui::driver::GridRowFocused(kGrid, 2));
    EXPECT_FALSE(gui::driver::GridRowFocused(kGrid, 0));
    gui::GridSetEveryRowState(kGrid, false);
    for (int r = 0; r < 3; ++r) {
        EXPECT_FALSE(gui::driver::GridRowSelected(kGrid, r)) << r;
        EXPECT_FALSE(gui::driver::GridRowFocused(kGrid, r)) << r;
    }
}

TEST_F(HeadlessModel, EnsureVisibleScrollsOnlyAsFarAsNeeded) {
    for (int r = 0; r < 500; ++r) AppendRow({std::to_string(r)});
    // Row 10 is already in view from the top, so nothing scrolls.
    gui::GridEnsureVisible(kGrid, 10);
    EXPECT_EQ(gui::driver::GridTopRow(kGrid), 0);
    gui::GridEnsureVisible(kGrid, 400);
    const int top = gui::driver::GridTopRow(kGrid);
    // Scrolling down stops once row 400 is in view, near the bottom, so the top row lies at most
    // 49 rows above it.
    EXPECT_GT(top, 350);
    EXPECT_LE(top, 400);
    gui::GridEnsureVisible(kGrid, top);  // already in view
    EXPECT_EQ(gui::driver::GridTopRow(kGrid), top);
    // A row above the view becomes the top row exactly, the shortest scroll that shows it.
    gui::GridEnsureVisible(kGrid, 5);
    EXPECT_EQ(gui::driver::GridTopRow(kGrid), 5);
}

TEST_F(HeadlessModel, FittingFollowsTheWidestCellNotTheHeader) {
    gui::GridSetHeader(kGrid, 0, "a very long header that is much wider than the cells");
    AppendRow({"iii"});
    AppendRow({"WWW"});
    gui::GridFitColumn(kGrid, 0);
    const int wide = gui::driver::GridColumnWidth(kGrid, 0);
    // The widest cell must be forgotten with the rows; were "WWW" still counted, the second fit
    // would be no narrower than the first.
    gui::GridClearRows(kGrid);
    AppendRow({"iii"});
    gui::GridFitColumn(kGrid, 0);
    const int narrow = gui::driver::GridColumnWidth(kGrid, 0);
    EXPECT_LT(narrow, wide);
    // The long header would need far more than 100 pixels, so this bound shows that it was left
    // out of the measurement.
    EXPECT_LT(wide, 100);
    gui::GridClearRows(kGrid);
    AppendRow({std::string(40, 'W')});
    gui::GridFitColumn(kGrid, 0);
    // Forty capitals must get more than 320 pixels, so the fit grows with the text and is not held
    // at the earlier width.
    EXPECT_GT(gui::driver::GridColumnWidth(kGrid, 0), 40 * 8);
}

TEST_F(HeadlessModel, CheckListTicksAndGridIgnoresThem) {
    ASSERT_TRUE(gui::CreateCheckList(kWin, 17, 10, 15, 200, 450, "collumn names", 196));
    std::string_view cell = "a";
    ASSERT_TRUE(gui::GridAppendRow(17, &cell, 1));
    // A check list shares the grid's row calls, but the tick is kept for check lists alone; the
    // same call on the plain grid below reads back false.
    gui::GridSetChecked(17, 0, true);
    EXPECT_TRUE(gui::GridChecked(17, 0));
    AppendRow({"x"});
    gui::GridSetChecked(kGrid, 0, true);
    EXPECT_FALSE(gui::GridChecked(kGrid, 0));
    // The driver's clicks reach shown windows only, and the toggle takes effect at the poll, which
    // turns the tick set above off again.
    gui::ShowAppWindow(kWin);
    gui::driver::ToggleCheck(17, 0);
    gui::Event e;
    ASSERT_TRUE(gui::PollEvent(e));
    EXPECT_FALSE(gui::GridChecked(17, 0));
}

TEST_F(HeadlessModel, StatusFieldShowsAnImageUntilATextIsSet) {
    // Right edges and not widths: field 0 ends at 712 and field 1 at 912. The second lies beyond
    // the 905 wide client area and is still kept as given.
    const int edges[] = {712, 912};
    ASSERT_TRUE(gui::CreateStatusBar(kWin, edges, 2, 18));
    gui::SetStatusImage(kWin, 0, 1);  // not decoded: the field stays as it was
    EXPECT_FALSE(gui::driver::StatusShowsImage(kWin, 0));
    gui::SetStatusText(kWin, 1, "12 Item(s)");
    EXPECT_EQ(gui::driver::StatusText(kWin, 1), "12 Item(s)");
    // Index 2 is one past the two fields and reads empty.
    EXPECT_EQ(gui::driver::StatusText(kWin, 2), "");
    EXPECT_EQ(gui::headless::StatusFieldRightEdge(kWin, 1), 912);
}

TEST_F(HeadlessModel, UnansweredDialogIsCancelledAndRecorded) {
    gui::OpenFileRequest request{"Open", "All|*.*", "/tmp", "x.db"};
    // No answer was queued, so the dialog returns at once with an empty path, as if cancelled, and
    // a test cannot hang on it.
    EXPECT_EQ(gui::OpenFileDialog(request), "");
    const gui::driver::DialogSeen seen = gui::driver::LastOpenDialog();
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, "Open");
    EXPECT_EQ(seen.filter, "All|*.*");
    EXPECT_EQ(seen.startFolder, "/tmp");
    EXPECT_EQ(seen.fileName, "x.db");
    // Open and save dialogs are recorded apart, so showing one leaves the other unseen.
    EXPECT_FALSE(gui::driver::LastSaveDialog().shown);
}

TEST_F(HeadlessModel, AnswersAreUsedOnceInTheOrderGiven) {
    gui::driver::AnswerNextSaveDialog("/tmp/one.txt");
    gui::driver::AnswerNextSaveDialog("/tmp/two.txt");
    gui::driver::AnswerNextOpenDialog(std::string(300, 'p'));  // longer than a path may be
    EXPECT_EQ(gui::SaveFileDialog({"Save", "", ""}), "/tmp/one.txt");
    EXPECT_EQ(gui::SaveFileDialog({"Save", "", ""}), "/tmp/two.txt");
    // Both answers are used up, so the third dialog counts as cancelled.
    EXPECT_EQ(gui::SaveFileDialog({"Save", "", ""}), "");
    // The 300 character answer was queued but is too long for a path, and it comes back empty like
    // a cancelled dialog.
    EXPECT_EQ(gui::OpenFileDialog({}), "");
}

// How the clipboard answers a text of eight bytes: the memory is had and filled before the
// clipboard is opened, so only a refused text costs what the clipboard held before; a fill
// that gives up leaves it too.
struct ClipboardCase {
    const char* name;
    bool held;
    // In bytes. UINT64_MAX leaves the memory unlimited for this text; 8 and 7 lie either side of
    // what it needs.
    std::uint64_t memoryLimit;
    bool refuses;
    bool givesUp;
    gui::ClipboardResult result;
    // Whether the fill function was called at all. It is false just where the memory could not be
    // had, and true even where the clipboard then could not be opened.
    bool filled;
    const char* clipboardAfter;
};

class ClipboardPlacing : public HeadlessModel,
                         public ::testing::WithParamInterface<ClipboardCase> {};

TEST_P(ClipboardPlacing, HasTheMemoryFirstAndKeepsTheOldTextWhereItCan) {
    const ClipboardCase& c = GetParam();
    // Six characters and a line end make the eight bytes that the memory limits in the table are
    // set against.
    const std::string text = "1|Ann|\r\n";
    gui::driver::SetClipboardFromOutside("theirs");
    // Held only after the old text is in place, and released again before the text is read back
    // below.
    gui::driver::HoldClipboard(c.held);
    gui::headless::LimitClipboardMemory(c.memoryLimit);
    gui::headless::SetClipboardRefuses(c.refuses);
    bool filled = false;
    EXPECT_EQ(gui::SetClipboardText(text.size(),
                                    [&](char* bytes) {
                                        text.copy(bytes, text.size());
                                        filled = true;
                                        // Returning false tells SetClipboardText to give up,
                                        // although the bytes have been written by then.
                                        return !c.givesUp;
                                    }),
              c.result);
    EXPECT_EQ(filled, c.filled);
    gui::driver::HoldClipboard(false);
    EXPECT_EQ(gui::driver::ClipboardText(), c.clipboardAfter);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    HeadlessModel, ClipboardPlacing,
    ::testing::Values(
        ClipboardCase{"Placed",               false, UINT64_MAX, false, false, gui::ClipboardResult::Placed,     true,  "1|Ann|\r\n"},
        ClipboardCase{"MemoryJustEnough",     false, 8,          false, false, gui::ClipboardResult::Placed,     true,  "1|Ann|\r\n"},
        ClipboardCase{"MemoryOneByteShort",   false, 7,          false, false, gui::ClipboardResult::NoMemory,   false, "theirs"},
        ClipboardCase{"HeldByAnotherProgram", true,  UINT64_MAX, false, false, gui::ClipboardResult::CannotOpen, true,  "theirs"},
        ClipboardCase{"RefusedBySystem",      false, UINT64_MAX, true,  false, gui::ClipboardResult::Refused,    true,  ""},
        ClipboardCase{"FillGivesUp",          false, UINT64_MAX, false, true,  gui::ClipboardResult::Abandoned,  true,  "theirs"}),
    [](const ::testing::TestParamInfo<ClipboardCase>& info) { return info.param.name; });
// clang-format on

TEST_F(HeadlessModel, ClipboardTextLongerThanAnyMemoryIsNotTried) {
    gui::driver::SetClipboardFromOutside("theirs");
    bool filled = false;
    // No limit is set here, so the size alone must cause the refusal. Adding 2 to it would wrap
    // round to 0, so size arithmetic that overflowed could ask for a tiny block and let the fill
    // run.
    EXPECT_EQ(gui::SetClipboardText(UINT64_MAX - 1, [&](char*) { return filled = true; }),
              gui::ClipboardResult::NoMemory);
    EXPECT_FALSE(filled);
    EXPECT_EQ(gui::driver::ClipboardText(), "theirs");
}

// Offsets follow the ICO layout: a 6-byte header, a 16-byte directory entry, then the bitmap
// header from byte 22. Byte 30 is that header's height, which counts colour and mask rows
// together, so 16 is wrong for an icon 16 pixels high.
struct IconFault {
    const char* name;
    std::size_t at;  // byte to change; past the end: cut the file to `value` bytes
    unsigned char value;
};

class IconValidation : public HeadlessModel, public ::testing::WithParamInterface<IconFault> {};

TEST_P(IconValidation, RejectsInconsistentFiles) {
    std::vector<unsigned char> icon = ValidIconFile();
    // The untouched file must decode first, so that the later rejection can be put down to the one
    // change.
    ASSERT_TRUE(gui::DecodeIcon(7, icon.data(), icon.size()));
    const IconFault& f = GetParam();
    if (f.at < icon.size()) {
        icon[f.at] = f.value;
    } else {
        // The value is a single byte, so lengths are counted in tens: 100 gives 1000 bytes. The
        // row's offset of 5000 must stay past the end of the valid file for this branch to be
        // taken.
        icon.resize(f.value * 10u);
    }
    EXPECT_FALSE(gui::DecodeIcon(8, icon.data(), icon.size()));
    // Number 8 was never used before, so this shows that a rejected file leaves no image behind.
    EXPECT_FALSE(gui::headless::ImageExists(8));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Faults, IconValidation,
    ::testing::Values(
        IconFault{"CursorType",         2,    2},
        IconFault{"TwoImages",          4,    2},
        IconFault{"Width32",            6,    32},
        IconFault{"Height8",            7,    8},
        IconFault{"DataSizeTooLarge",   15,   5},
        IconFault{"OffsetInsideHeader", 18,   4},
        IconFault{"BitmapHeaderSize",   22,   12},
        IconFault{"BitmapHeight16",     30,   16},
        IconFault{"BitDepth16",         36,   16},
        IconFault{"Truncated",          5000, 100}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
