// Minimising MainWindow puts it in the tray; only a left double-click on the icon brings
// it back, as often as the user likes.
#include <string>

#include "../support/program_fixture.h"

namespace {

class TrayTest : public ProgramTest {
  protected:
    void MinimiseToTray() {
        gui::driver::Minimise(MainWindow);
        Idle();
    }
    void ExpectInTray() {
        EXPECT_EQ(AppState.TrayActive, 1);
        EXPECT_FALSE(gui::IsWindowVisible(MainWindow));
        EXPECT_TRUE(gui::TrayIconExists(TrayIconId));
        EXPECT_EQ(gui::TrayTooltip(TrayIconId), "Tallyhawk, v0.02");
    }
    void ExpectRestored() {
        EXPECT_EQ(AppState.TrayActive, 0);
        EXPECT_TRUE(gui::IsWindowVisible(MainWindow));
        EXPECT_FALSE(gui::IsWindowMinimised(MainWindow));
        EXPECT_FALSE(gui::TrayIconExists(TrayIconId));
        EXPECT_EQ(gui::ActiveWindow(), MainWindow);
    }
};

TEST_F(TrayTest, MinimisingHidesTheWindowBehindTheTrayIcon) {
    Start();
    ASSERT_FALSE(gui::TrayIconExists(TrayIconId));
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
    const gui::Rect before = gui::WindowOuterRect(MainWindow);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        MinimiseToTray();
        ExpectInTray();
        // A double-click arrives as a click followed by the double-click.
        gui::driver::TrayMouse(TrayIconId, gui::LeftClick);
        gui::driver::TrayMouse(TrayIconId, gui::LeftDoubleClick);
        Idle();
        ExpectRestored();
        EXPECT_EQ(gui::WindowOuterRect(MainWindow), before);
    }
}

TEST_F(TrayTest, QuittingFromTheTrayRemovesTheIcon) {
    Start();
    MinimiseToTray();
    Stop();
    EXPECT_FALSE(gui::TrayIconExists(TrayIconId));
}

}  // namespace
