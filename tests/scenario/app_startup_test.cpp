// Start-up: the state of the program and of MainWindow once it waits for the first input.
#include <string>

#include "../support/program_fixture.h"
#include "app/title_line.h"
#include "base/status.h"
#include "gui/gui.h"
#include "sys/sys.h"

namespace {

// Checks the state, focus, status bar, title and settings path that start-up produces, then what
// Stop() and a second Start() do to them. Tests call Start() themselves because some must read the
// date or the directory first. AppState outlives a run, so one test fills it with leftovers
// between two runs to prove that they are reset.
class StartUpTest : public ProgramTest {};

TEST_F(StartUpTest, WaitsWithCleanStateAndFocusOnOpenButton) {
    Start();
    EXPECT_EQ(AppState.QuitRequested, 0);
    EXPECT_EQ(AppState.TrayActive, 0);
    EXPECT_TRUE(gui::driver::IsWindowVisible(MainWindow));
    EXPECT_FALSE(gui::IsWindowMinimised(MainWindow));
    EXPECT_EQ(gui::driver::ActiveWindow(), MainWindow);
    EXPECT_EQ(gui::driver::FocusedGadget(), OpenButton);
}

TEST_F(StartUpTest, StatusBarShowsRecordsAndTheCountImage) {
    Start();
    EXPECT_EQ(Message(), "Information: Record(s)");
    EXPECT_FALSE(gui::driver::StatusShowsImage(MainWindow, MessageField));
    EXPECT_TRUE(gui::driver::StatusShowsImage(MainWindow, CountField));
}

TEST_F(StartUpTest, TitleIsTheBannerAndTodaysDate) {
    // Has to precede the first TitleLine(), which runs here ahead of Start() and so cannot rely on
    // start-up for the names.
    FillDateNames();
    const std::string before = TitleLine(sys::Today());
    Start();
    const std::string title = gui::driver::WindowTitle(MainWindow);
    const std::string after = TitleLine(sys::Today());  // the run may have crossed midnight
    EXPECT_TRUE(title == before || title == after) << title;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test. The date after the dash is covered by the comparison above.
    EXPECT_EQ(title.rfind("\xB0\xB2\xB3 Quillet v0.02 \xB3\xB2\xB0 - ", 0), 0u) << title;
}

TEST_F(StartUpTest, SettingsPathIsFixedInTheStartUpDirectory) {
    // Read before Start(), so the expected path holds the directory from which the program was
    // started.
    const std::string startDir = sys::CurrentDirectory();
    Start();
    EXPECT_EQ(AppState.SettingsPath, startDir + "\\Quillet.ini");
}

// A second run in the same process starts from the start values, not from what the first
// run left behind.
TEST_F(StartUpTest, SecondRunStartsFromTheStartValues) {
    Start();
    AppState.LastAction = "RunQuery";
    AppState.ResultRowCount = 12;
    AppState.CurrentTable = "orders";
    AppState.MatchRow = 7;
    ShowStatus(StatusCount, "12");
    Stop();
    Start();
    EXPECT_TRUE(AppState.LastAction.empty());
    EXPECT_EQ(AppState.ResultRowCount, 0);
    EXPECT_TRUE(AppState.CurrentTable.empty());
    EXPECT_EQ(AppState.MatchRow, 0);
    EXPECT_TRUE(gui::driver::StatusShowsImage(MainWindow, CountField));
}

TEST_F(StartUpTest, ShutDownClosesEveryWindow) {
    Start();
    gui::driver::Click(HelpButton);
    Idle();
    // Without an open help window the last check would pass without Stop() having closed anything.
    ASSERT_TRUE(gui::driver::WindowExists(HelpWindow));
    Stop();
    EXPECT_FALSE(gui::driver::WindowExists(MainWindow));
    EXPECT_FALSE(gui::driver::WindowExists(HelpWindow));
}

}  // namespace
