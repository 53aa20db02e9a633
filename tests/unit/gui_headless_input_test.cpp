// The headless backend's input model: driver actions wait as window messages until the
// program polls; keys go to the active window's shortcuts first, then Tab, then the
// focused gadget; list boxes, grids, the tray and the splitter report as the real ones.
#include <gtest/gtest.h>

#include <vector>

#include "driver/driver.h"
#include "driver/headless/headless_hooks.h"
#include "gui/gui.h"
#include "gui_icon_file.h"

namespace {

using gui::Event;

// Plays the user against the headless backend and checks what the program would receive. A test
// queues actions through gui::driver, polls with TakeEvents or PollEvent so that they are handled,
// then compares the events and the resulting state of the gadgets. State read before the poll is
// still the old one, so a poll has to come between an action and its check. The fixture builds one
// main window with a gadget of each kind the tests need, and some tests open a second window to
// see how activation moves.
constexpr int kMain = 1;
constexpr int kOther = 2;

// Events the program would dispatch (messages of no interest left out).
std::vector<Event> TakeEvents() {
    std::vector<Event> events;
    Event e;
    // PollEvent answers true for a message that yields no event, so the loop must end on false and
    // not on NoEvent. Stopping at the first NoEvent would leave later messages waiting.
    while (gui::PollEvent(e)) {
        if (e.kind != gui::NoEvent) events.push_back(e);
    }
    return events;
}

Event GadgetEv(int gadget, int subKind, int window = kMain) {
    return Event{gui::GadgetEvent, window, gadget, subKind};
}

class HeadlessInput : public ::testing::Test {
  protected:
    // The numbers are deliberately out of step with creation order: the focus stops are made as
    // 20, 10, 5, 9, 3, while frame 1 and label 2 take no focus.
    void SetUp() override {
        ASSERT_TRUE(gui::InitToolkit());
        ASSERT_NE(gui::OpenWindow(kMain, 400, 300, "main"), 0u);
        // Creation order, not number order, is the Tab order.
        gui::CreateFrame(kMain, 1, 0, 0, 400, 300);
        gui::CreateButton(kMain, 20, 10, 10, 80, 20, "B20");
        gui::CreateLabel(kMain, 2, 10, 40, 80, 20, "label", gui::Align::Left);
        gui::CreateButton(kMain, 10, 100, 10, 80, 20, "B10");
        gui::CreateCombo(kMain, 5, 10, 70, 200, 25, 350, gui::ComboStyle::Editable);
        gui::CreateListBox(kMain, 9, 10, 100, 100, 100);
        gui::CreateGrid(kMain, 3, 120, 100, 200, 150, "first", 100);
        for (const char* item : {"alpha", "beta", "gamma"}) gui::AddItem(9, item);
        gui::ShowAppWindow(kMain);
        // Building and showing the window must leave nothing to report, or the first TakeEvents of
        // a test would return events it did not cause.
        ASSERT_TRUE(TakeEvents().empty());
    }
    // The toolkit is reached through free functions, so its windows and gadgets would outlive the
    // fixture object and reach the next test without this.
    void TearDown() override { gui::ReleaseAll(); }

    void AddGridRows(int count) {
        for (int r = 0; r < count; ++r) {
            std::string text = "row" + std::to_string(r);
            // The view points into text, which lives until the end of this pass, so the row is
            // appended while the characters still exist.
            std::string_view cell = text;
            ASSERT_TRUE(gui::GridAppendRow(3, &cell, 1));
        }
    }
    // Asks the driver row by row, so the result is in ascending row order whatever the order of
    // the clicks.
    std::vector<int> SelectedRows() {
        std::vector<int> rows;
        for (int r = 0; r < gui::GridRowCount(3); ++r) {
            if (gui::driver::GridRowSelected(3, r)) rows.push_back(r);
        }
        return rows;
    }
};

TEST_F(HeadlessInput, ActionsWaitUntilThePollThatHandlesThem) {
    gui::driver::SelectItem(9, 1);
    EXPECT_TRUE(gui::EventsPending());
    // The action is waiting but not yet handled, so the list still has no selection (-1). The poll
    // below both selects entry 1 and returns the event.
    EXPECT_EQ(gui::SelectedItem(9), -1);
    Event e;
    ASSERT_TRUE(gui::PollEvent(e));
    EXPECT_EQ(e, GadgetEv(9, gui::LeftClick));
    EXPECT_EQ(gui::SelectedItem(9), 1);
    EXPECT_FALSE(gui::PollEvent(e));
    EXPECT_FALSE(gui::EventsPending());
}

TEST_F(HeadlessInput, AMessageOfNoInterestPollsAsNoEvent) {
    gui::driver::PressKey('Q', gui::ModNone);
    // Filled with other values beforehand, so the comparison with Event{} shows that the poll
    // overwrites every field and leaves nothing stale.
    Event e{gui::CloseEvent, 9, 9, 9};
    ASSERT_TRUE(gui::PollEvent(e));
    EXPECT_EQ(e, Event{});
    EXPECT_FALSE(gui::PollEvent(e));
}

TEST_F(HeadlessInput, WaitEventDoesNotBlockWhenIdle) {
    // With nothing waiting, the headless WaitEvent returns an empty event; a wait for real input
    // would hang the test run.
    EXPECT_EQ(gui::WaitEvent(), Event{});
    gui::driver::Click(10);
    EXPECT_EQ(gui::WaitEvent(), GadgetEv(10, gui::LeftClick));
}

TEST_F(HeadlessInput, TabCyclesTheFocusStopsInCreationOrder) {
    // Nothing has the focus at first, so the first Tab lands on 20. The sixth goes from the last
    // stop, 3, round to 20 again.
    const std::vector<int> expected = {20, 10, 5, 9, 3, 20};
    for (int gadget : expected) {
        gui::driver::PressKey(gui::KeyTab, gui::ModNone);
        EXPECT_TRUE(TakeEvents().empty());
        EXPECT_EQ(gui::driver::FocusedGadget(), gadget);
    }
    // Carries on from gadget 20, where the loop above ended, so the first Shift+Tab wraps
    // backwards to 3.
    const std::vector<int> backwards = {3, 9, 5, 10, 20, 3};
    for (int gadget : backwards) {
        gui::driver::PressKey(gui::KeyTab, gui::ModShift);
        TakeEvents();
        EXPECT_EQ(gui::driver::FocusedGadget(), gadget);
    }
}

TEST_F(HeadlessInput, ShortcutTakesTheKeyBeforeTheFocusedButton) {
    gui::AddShortcut(kMain, gui::KeySpace, gui::ModNone, 77);
    // With the focus on a button, Space would click it, as the next test shows; the command event
    // alone proves that the shortcut came first.
    gui::SetFocus(10);
    gui::driver::PressKey(gui::KeySpace, gui::ModNone);
    EXPECT_EQ(TakeEvents(), (std::vector<Event>{Event{gui::CommandEvent, kMain, 77, 0}}));
    gui::driver::PressKey(gui::KeySpace, gui::ModShift);  // no shortcut, no click either
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(HeadlessInput, SpaceClicksTheFocusedButtonWhenNoShortcutHasIt) {
    gui::SetFocus(10);
    gui::driver::PressKey(gui::KeySpace, gui::ModNone);
    EXPECT_EQ(TakeEvents(), (std::vector<Event>{GadgetEv(10, gui::LeftClick)}));
}

TEST_F(HeadlessInput, ShortcutsActOnlyWhileTheirWindowIsActive) {
    gui::AddShortcut(kMain, 'X', gui::ModAlt, 32);
    ASSERT_NE(gui::OpenWindow(kOther, 200, 100, "other"), 0u);
    gui::AddShortcut(kOther, gui::KeyEscape, gui::ModNone, 41);
    gui::ShowAppWindow(kOther);
    gui::driver::PressKey('X', gui::ModAlt);
    gui::driver::PressKey(gui::KeyEscape, gui::ModNone);
    // Alt+X was pressed as well but belongs to the inactive main window, so it yields nothing.
    // After Activate below the roles are reversed and Escape is the key that goes unanswered.
    EXPECT_EQ(TakeEvents(), (std::vector<Event>{Event{gui::CommandEvent, kOther, 41, 0}}));
    gui::driver::Activate(kMain);
    gui::driver::PressKey('X', gui::ModAlt);
    gui::driver::PressKey(gui::KeyEscape, gui::ModNone);
    EXPECT_EQ(TakeEvents(), (std::vector<Event>{Event{gui::CommandEvent, kMain, 32, 0}}));
}

TEST_F(HeadlessInput, ClosingAWindowDropsItsShortcutsAndWaitingEvents) {
    ASSERT_NE(gui::OpenWindow(kOther, 200, 100, "other"), 0u);
    gui::CreateButton(kOther, 30, 0, 0, 50, 20, "x");
    gui::AddShortcut(kOther, gui::KeyEscape, gui::ModNone, 41);
    gui::ShowAppWindow(kOther);
    gui::driver::Click(30);
    gui::driver::Click(10);
    Event e;
    ASSERT_TRUE(gui::PollEvent(e));  // the click on 30
    // Queued behind the click on 10, so it is handled after the main window has become active; the
    // close box works on an inactive window too.
    gui::driver::CloseBox(kOther);
    ASSERT_TRUE(gui::PollEvent(e));  // the click on 10 activated the main window
    EXPECT_EQ(e, GadgetEv(10, gui::LeftClick));
    ASSERT_TRUE(gui::PollEvent(e));
    // The close event is a request and the window is still there, which is why gadget 30 can be
    // clicked again below.
    EXPECT_EQ(e, (Event{gui::CloseEvent, kOther, 0, 0}));
    // Left unpolled on purpose: closing the window must drop this waiting click, so that no event
    // arrives for a gadget that is gone.
    gui::driver::Click(30);
    gui::CloseAppWindow(kOther);
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_FALSE(gui::GadgetExists(30));
    EXPECT_EQ(gui::driver::ActiveWindow(), kMain);
}

TEST_F(HeadlessInput, ListBoxClickReportsOnceAndAgainOnTheSameEntry) {
    gui::driver::SelectItem(9, 2);
    EXPECT_EQ(TakeEvents(), (std::vector<Event>{GadgetEv(9, gui::LeftClick)}));
    gui::driver::SelectItem(9, 2);  // no change, but the release still reports
    EXPECT_EQ(TakeEvents(), (std::vector<Event>{GadgetEv(9, gui::LeftClick)}));
    EXPECT_EQ(gui::SelectedItem(9), 2);
    EXPECT_EQ(gui::driver::FocusedGadget(), 9);
}

TEST_F(HeadlessInput, DoubleClickIsTheSecondPressAfterTheClickOfTheFirst) {
    gui::driver::SelectItem(9, 1);
    EXPECT_EQ(TakeEvents(), (std::vector<Event>{GadgetEv(9, gui::LeftClick)}));
    // Stands for the second press alone, so one double-click event comes and no further click.
    // TrayMouse, used in a later test, delivers both by itself.
    gui::driver::DoubleClickItem(9, 1);
    EXPECT_EQ(TakeEvents(), (std::vector<Event>{GadgetEv(9, gui::LeftDoubleClick)}));
    EXPECT_EQ(gui::SelectedItem(9), 1);
}

TEST_F(HeadlessInput, ArrowKeysMoveTheListSelectionAndReportIt) {
    gui::SetFocus(9);
    // From no selection (-1), Down goes to entry 0. The next two presses go to 1 and 2, and each
    // move is reported although the two events are equal.
    gui::driver::PressKey(gui::KeyDown, gui::ModNone);
    EXPECT_EQ(TakeEvents(), (std::vector<Event>{GadgetEv(9, gui::LeftClick)}));
    EXPECT_EQ(gui::SelectedItem(9), 0);
    gui::driver::PressKey(gui::KeyDown, gui::ModNone);
    gui::driver::PressKey(gui::KeyDown, gui::ModNone);
    EXPECT_EQ(TakeEvents().size(), 2u);
    EXPECT_EQ(gui::SelectedItem(9), 2);
    gui::driver::PressKey(gui::KeyDown, gui::ModNone);  // already at the end
    EXPECT_TRUE(TakeEvents().empty());
    gui::driver::PressKey(gui::KeyUp, gui::ModNone);
    TakeEvents();
    EXPECT_EQ(gui::SelectedItem(9), 1);
}

TEST_F(HeadlessInput, GridClicksSelectLikeAListView) {
    AddGridRows(6);
    gui::driver::ClickGridRow(3, 1, gui::ModNone);
    gui::driver::ClickGridRow(3, 3, gui::ModControl);
    TakeEvents();
    EXPECT_EQ(SelectedRows(), (std::vector<int>{1, 3}));
    // Control-click on a selected row takes it out of the selection, yet it becomes the row that
    // the next range starts from. So Shift-click on 5 gives 1 to 5 and not 3 to 5.
    gui::driver::ClickGridRow(3, 1, gui::ModControl);
    TakeEvents();
    EXPECT_EQ(SelectedRows(), (std::vector<int>{3}));
    gui::driver::ClickGridRow(3, 5, gui::ModShift);  // range from the last clicked row
    TakeEvents();
    EXPECT_EQ(SelectedRows(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(gui::driver::GridRowFocused(3, 5));
    // A plain click drops the whole range, and that change of five rows down to one is still
    // reported as a single click.
    gui::driver::ClickGridRow(3, 4, gui::ModNone);
    EXPECT_EQ(TakeEvents(), (std::vector<Event>{GadgetEv(3, gui::LeftClick)}));
    EXPECT_EQ(SelectedRows(), (std::vector<int>{4}));
    EXPECT_EQ(gui::driver::FocusedGadget(), 3);
}

TEST_F(HeadlessInput, ComboEntriesAndTypedText) {
    gui::AddItem(5, "select 1");
    gui::AddItem(5, "select 2");
    gui::driver::ChooseEntry(5, 1);
    TakeEvents();
    EXPECT_EQ(gui::GadgetText(5), "select 2");
    // Typing replaces the whole text of the edit field and does not append to the chosen "select
    // 2".
    gui::driver::TypeText(5, "select 3");
    TakeEvents();
    EXPECT_EQ(gui::GadgetText(5), "select 3");
    EXPECT_EQ(gui::driver::FocusedGadget(), 5);
    gui::RemoveItem(5, 0);  // the edit field keeps its text
    EXPECT_EQ(gui::GadgetText(5), "select 3");
    // Removing entry 0 moves the later entry down, so "select 2" is now found at index 0.
    EXPECT_EQ(gui::ItemText(5, 0), "select 2");
}

TEST_F(HeadlessInput, HiddenOrMinimisedWindowsTakeNoClicks) {
    gui::driver::Minimise(kMain);
    gui::driver::Click(10);
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(gui::IsWindowMinimised(kMain));
    // The main window is the only one, so no other can take over and 0 stands for no active
    // window.
    EXPECT_EQ(gui::driver::ActiveWindow(), 0);
    gui::HideWindow(kMain);
    gui::driver::CloseBox(kMain);
    EXPECT_TRUE(TakeEvents().empty());
    // One call undoes both states: the window is shown again, no longer minimised, and active
    // before any poll.
    gui::RestoreWindow(kMain);
    EXPECT_FALSE(gui::IsWindowMinimised(kMain));
    EXPECT_EQ(gui::driver::ActiveWindow(), kMain);
    gui::driver::Click(10);
    EXPECT_EQ(TakeEvents(), (std::vector<Event>{GadgetEv(10, gui::LeftClick)}));
}

TEST_F(HeadlessInput, MinimisingPassesActivationToTheOtherWindow) {
    ASSERT_NE(gui::OpenWindow(kOther, 200, 100, "other"), 0u);
    gui::ShowAppWindow(kOther);
    // Shown last, so the main window is the active one and has an activation to pass on when it is
    // minimised.
    gui::ShowAppWindow(kMain);
    gui::driver::Minimise(kMain);
    TakeEvents();
    EXPECT_EQ(gui::driver::ActiveWindow(), kOther);
    // Minimised and hidden are separate states: a minimised window still counts as visible.
    EXPECT_TRUE(gui::driver::IsWindowVisible(kMain));
    gui::driver::Activate(kMain);  // as from the taskbar: restored
    TakeEvents();
    EXPECT_EQ(gui::driver::ActiveWindow(), kMain);
    EXPECT_FALSE(gui::IsWindowMinimised(kMain));
}

TEST_F(HeadlessInput, AltF4AsksToCloseTheActiveWindow) {
    // 115 is the virtual key code of F4.
    gui::driver::PressKey(115, gui::ModAlt);
    EXPECT_EQ(TakeEvents(), (std::vector<Event>{Event{gui::CloseEvent, kMain, 0, 0}}));
    // The key press asks and does not close; the window stays until the program calls
    // CloseAppWindow.
    EXPECT_TRUE(gui::driver::WindowExists(kMain));
}

TEST_F(HeadlessInput, TrayDoubleClickArrivesAfterItsSingleClick) {
    const std::vector<unsigned char> icon = ValidIconFile();
    // The icon is decoded as image 0, the number that the AddTrayIcon calls below pass on.
    ASSERT_TRUE(gui::DecodeIcon(0, icon.data(), icon.size()));
    gui::driver::TrayMouse(30, gui::LeftDoubleClick);  // no icon yet: nothing
    EXPECT_TRUE(TakeEvents().empty());
    ASSERT_TRUE(gui::AddTrayIcon(kMain, 30, 0, "tip"));
    gui::driver::TrayMouse(30, gui::LeftDoubleClick);
    EXPECT_EQ(TakeEvents(),
              (std::vector<Event>{Event{gui::TrayEvent, kMain, 30, gui::LeftClick},
                                  Event{gui::TrayEvent, kMain, 30, gui::LeftDoubleClick}}));
    gui::driver::TrayMouse(30, gui::RightClick);
    EXPECT_EQ(TakeEvents(),
              (std::vector<Event>{Event{gui::TrayEvent, kMain, 30, gui::RightClick}}));
    // Without a tray, adding an icon fails by its return value, even under the unused number 31.
    gui::headless::SetTrayAvailable(false);
    EXPECT_FALSE(gui::AddTrayIcon(kMain, 31, 0, "tip"));
}

TEST_F(HeadlessInput, SplitterDragIsClampedAndReported) {
    // The 10 by 10 sizes do not last: the splitter lays both list boxes out within its own area.
    gui::CreateListBox(kMain, 40, 0, 0, 10, 10);
    gui::CreateListBox(kMain, 41, 0, 0, 10, 10);
    ASSERT_TRUE(gui::CreateSplitter(kMain, 43, 200, 60, 170, 426, 40, 41, true));
    // The area starts at y 60 and is 426 high. At position 100 the upper box is 100 high, the bar
    // takes 7, and the lower box starts at 60 + 100 + 7 = 167 with 426 - 107 = 319 left.
    gui::SetSplitterPosition(43, 100);
    EXPECT_EQ(gui::driver::GadgetRect(40), (gui::Rect{200, 60, 170, 100}));
    EXPECT_EQ(gui::driver::GadgetRect(41), (gui::Rect{200, 167, 170, 319}));
    gui::driver::DragSplitter(43, 1000);
    // One event, from the drag; the position set by the program above reported nothing.
    EXPECT_EQ(TakeEvents(), (std::vector<Event>{GadgetEv(43, gui::LeftClick)}));
    // The furthest position leaves room for the bar: 426 - 7 = 419, which squeezes the lower box
    // to height 0.
    EXPECT_EQ(gui::driver::SplitterPosition(43), 419);
    EXPECT_EQ(gui::driver::GadgetRect(41).height, 0);
    // Clamped to 0, so the lower box starts right below the bar at 60 + 7 = 67 and gets all 419
    // remaining pixels.
    gui::driver::DragSplitter(43, -5);
    TakeEvents();
    EXPECT_EQ(gui::driver::SplitterPosition(43), 0);
    EXPECT_EQ(gui::driver::GadgetRect(41), (gui::Rect{200, 67, 170, 419}));
    gui::driver::DragSplitter(43, 0);  // no move, no report
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(HeadlessInput, DelayedInputArrivesAtTheNamedPoll) {
    // Two polls find nothing and the third runs the action and returns its event. Until then
    // EventsPending does not count it, so a program sees input that has not happened yet.
    gui::headless::QueueInputAfterPolls(2, [] { gui::driver::Click(10); });
    Event e;
    EXPECT_FALSE(gui::PollEvent(e));
    EXPECT_FALSE(gui::PollEvent(e));
    EXPECT_FALSE(gui::EventsPending());
    ASSERT_TRUE(gui::PollEvent(e));
    EXPECT_EQ(e, GadgetEv(10, gui::LeftClick));
}

}  // namespace
