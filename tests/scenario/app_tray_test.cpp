// Minimising MainWindow puts it in the tray; only a left double-click on the icon brings
// it back, as often as the user likes. The find and export windows stay in use meanwhile.
#include <string>

#include "export_scenario.h"

namespace {

void MinimiseToTray() {
    gui::driver::Minimise(MainWindow);
    RunUntilIdle();
}

void ExpectInTray() {
    EXPECT_EQ(AppState.TrayActive, 1);
    EXPECT_FALSE(gui::driver::IsWindowVisible(MainWindow));
    EXPECT_TRUE(gui::driver::TrayIconExists(TrayIconId));
    EXPECT_EQ(gui::driver::TrayTooltip(TrayIconId), "Tallyhawk, v0.02");
}

class TrayTest : public ProgramTest {
  protected:
    void ExpectRestored() {
        EXPECT_EQ(AppState.TrayActive, 0);
        EXPECT_TRUE(gui::driver::IsWindowVisible(MainWindow));
        EXPECT_FALSE(gui::IsWindowMinimised(MainWindow));
        EXPECT_FALSE(gui::driver::TrayIconExists(TrayIconId));
        EXPECT_EQ(gui::driver::ActiveWindow(), MainWindow);
    }
};

TEST_F(TrayTest, MinimisingHidesTheWindowBehindTheTrayIcon) {
    Start();
    ASSERT_FALSE(gui::driver::TrayIconExists(TrayIconId));
    MinimiseToTray();
    ExpectInTray();
}

TEST_F(TrayTest, SingleAndRightClicksOnTheIconDoNothing) {
    Start();
    MinimiseToTray();
    for (int subKind : {gui::LeftClick, gui::RightClick, gui::RightDoubleClick}) {
        gui::driver::TrayMouse(TrayIconId, subKind);
        Idle();
        ExpectInTray();
    }
}

TEST_F(TrayTest, LeftDoubleClickRestoresTheWindowEveryTime) {
    Start();
    const gui::Rect before = gui::driver::WindowOuterRect(MainWindow);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        MinimiseToTray();
        ExpectInTray();
        // A double-click arrives as a click followed by the double-click.
        gui::driver::TrayMouse(TrayIconId, gui::LeftClick);
        gui::driver::TrayMouse(TrayIconId, gui::LeftDoubleClick);
        Idle();
        ExpectRestored();
        EXPECT_EQ(gui::driver::WindowOuterRect(MainWindow), before);
    }
}

TEST_F(TrayTest, QuittingFromTheTrayRemovesTheIcon) {
    Start();
    MinimiseToTray();
    Stop();
    EXPECT_FALSE(gui::driver::TrayIconExists(TrayIconId));
}

using TrayWithToolWindows = ExportScenario;

// Both windows are top-level windows of their own: the main window's trip to the tray
// neither hides them nor keeps their gadgets from acting.
TEST_F(TrayWithToolWindows, FindAndExportWorkWhileTheMainWindowIsInTheTray) {
    Open(MakeDb(
        "tools.db",
        "CREATE TABLE t(a, b); INSERT INTO t VALUES ('x', 'abc'), ('ABC', 'y'), ('z', 'w');"));
    Run("SELECT a, b FROM t");
    gui::driver::PressKey('F', gui::ModControl);
    Idle();
    OpenExport();
    MinimiseToTray();
    ExpectInTray();
    ASSERT_TRUE(gui::driver::IsWindowVisible(FindWindow));
    ASSERT_TRUE(gui::driver::IsWindowVisible(ExportWindow));

    gui::driver::TypeText(FindCombo, "abc");
    gui::driver::PressKey(gui::KeyReturn, gui::ModNone);  // First match
    Idle();
    EXPECT_EQ(gui::driver::GridCellColour(ResultList, 0, 1), HighlightColour);
    EXPECT_EQ(gui::driver::GridCellColour(ResultList, 1, 0), -1);
    EXPECT_EQ(gui::GadgetText(FindCombo), "");
    gui::driver::TypeText(FindCombo, "abc");
    gui::driver::Click(FindAllButton);
    Idle();
    EXPECT_EQ(gui::driver::GridCellColour(ResultList, 1, 0), HighlightColour);
    EXPECT_EQ(gui::driver::GridCellColour(ResultList, 2, 1), NormalColour);

    Choose(DoubleQuote, Comma);
    TickAll();
    EXPECT_EQ(Message(), "Information: 2 Item(s) tagged");
    const std::string dump = dir_.File("dump.txt");
    ExportTo(dump);
    EXPECT_EQ(ReadFileBytes(dump), "\"x\",\"abc\"\r\n\"ABC\",\"y\"\r\n\"z\",\"w\"\r\n");
    EXPECT_EQ(Message(), "Information: Saving Line 2");
    ExpectInTray();
}

}  // namespace
