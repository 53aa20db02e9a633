// The event loop on the headless gadget library alone: what pumping drops and what it
// still lets the window system do, the tray check's place in the loop, a tray that refuses
// the icon, a main window that cannot be created, and the idle work between events.
#include <gtest/gtest.h>

#include <exception>
#include <new>
#include <stdexcept>

#include "../support/fixture_db.h"
#include "../support/program_fixture.h"
#include "app/event_loop.h"
#include "app/startup.h"
#include "base/pump.h"
#include "driver/cell_store_hooks.h"
#include "driver/headless/headless_hooks.h"
#include "gui/cell_store.h"

namespace {

class EventLoopTest : public ProgramTest {};

TEST_F(EventLoopTest, PumpingDropsClicksShortcutsAndCloseBoxes) {
    Start();
    gui::driver::Click(ExitButton);
    gui::driver::PressKey('X', gui::ModAlt);
    gui::driver::CloseBox(MainWindow);
    gui::driver::Click(HelpButton);
    PumpEventsNow();
    EXPECT_EQ(gui::headless::PendingInput(), 0);
    Idle();
    EXPECT_EQ(AppState.QuitRequested, 0);
    EXPECT_FALSE(gui::driver::WindowExists(HelpWindow));
    // Input given after the pump is handled as usual.
    gui::driver::Click(ExitButton);
    Idle();
    EXPECT_EQ(AppState.QuitRequested, 1);
}

// A pump that skipped its look because the last one was moments ago leaves a debt; the end
// of the action pays it, so the click is dropped all the same, never deferred.
TEST_F(EventLoopTest, InputDuringAnActionIsDroppedEvenWhenThePumpSkippedItsLook) {
    Start();
    PumpEventsNow();
    gui::driver::Click(ExitButton);
    PumpEvents();
    DropEventsOwedByPump();
    Idle();
    EXPECT_EQ(AppState.QuitRequested, 0);
}

TEST_F(EventLoopTest, PumpingStillLetsTheWindowSystemMoveTheSplitter) {
    Start();
    gui::driver::DragSplitter(SchemaSplitter, 50);
    PumpEventsNow();
    EXPECT_EQ(gui::driver::SplitterPosition(SchemaSplitter), 50);
    EXPECT_EQ(gui::driver::GadgetRect(TableList).height, 50);
}

TEST_F(EventLoopTest, WindowMinimisedWhilePumpingGoesToTheTrayOnlyWhenTheLoopWaitsAgain) {
    Start();
    gui::driver::Minimise(MainWindow);
    PumpEventsNow();
    EXPECT_TRUE(gui::IsWindowMinimised(MainWindow));
    EXPECT_EQ(AppState.TrayActive, 0);
    EXPECT_FALSE(gui::driver::TrayIconExists(TrayIconId));
    Idle();
    EXPECT_EQ(AppState.TrayActive, 1);
    EXPECT_FALSE(gui::driver::IsWindowVisible(MainWindow));
}

TEST_F(EventLoopTest, TrayDoubleClickDuringAPumpIsDropped) {
    Start();
    gui::driver::Minimise(MainWindow);
    Idle();
    ASSERT_EQ(AppState.TrayActive, 1);
    gui::driver::TrayMouse(TrayIconId, gui::LeftDoubleClick);
    PumpEventsNow();
    Idle();
    EXPECT_EQ(AppState.TrayActive, 1);
    EXPECT_FALSE(gui::driver::IsWindowVisible(MainWindow));
}

// Without an icon nothing could bring a hidden window back: it stays in view, and the loop
// does not try again until the user minimises it again.
TEST_F(EventLoopTest, RefusedTrayIconLeavesTheWindowRestoredAndTheLoopIdle) {
    Start();
    gui::headless::SetTrayAvailable(false);
    gui::driver::Minimise(MainWindow);
    Idle();
    EXPECT_EQ(AppState.TrayActive, 0);
    EXPECT_TRUE(gui::driver::IsWindowVisible(MainWindow));
    EXPECT_FALSE(gui::IsWindowMinimised(MainWindow));
    EXPECT_FALSE(gui::driver::TrayIconExists(TrayIconId));
    EXPECT_FALSE(gui::EventsPending());
    gui::headless::SetTrayAvailable(true);
    gui::driver::Minimise(MainWindow);
    Idle();
    EXPECT_EQ(AppState.TrayActive, 1);
    EXPECT_TRUE(gui::driver::TrayIconExists(TrayIconId));
}

TEST_F(EventLoopTest, StartUpChecksTheTrayIconImageAndOwner) {
    Start();
    gui::driver::Minimise(MainWindow);
    Idle();
    EXPECT_EQ(gui::headless::TrayIconImage(TrayIconId), TrayImage);
    EXPECT_EQ(gui::headless::TrayIconWindow(TrayIconId), MainWindow);
}

// While nothing waits, the loop writes the result grid's memory for the first query, a piece
// a turn, then takes the input that comes; input that waits comes first.
TEST_F(EventLoopTest, IdleTurnsPrepareTheResultGridsMemoryAndInputComesFirst) {
    using gui::CellStore;
    Start();
    const std::size_t before = gui::driver::HeapBytesOfAllStores();
    gui::driver::Click(ExitButton);
    RunEventLoop();
    EXPECT_EQ(AppState.QuitRequested, 1);
    EXPECT_EQ(gui::driver::HeapBytesOfAllStores(), before);

    AppState.QuitRequested = 0;
    gui::headless::QueueInputAfterPolls(0, [] { gui::driver::Click(ExitButton); });
    RunEventLoop();
    EXPECT_EQ(AppState.QuitRequested, 1);
    EXPECT_EQ(gui::driver::HeapBytesOfAllStores(),
              before + CellStore::kSpareChunks * CellStore::kChunkBytes);
}

// What an action throws ends that action, not the program: the user reads why, the next
// action runs, and quitting still writes the settings.
struct EscapedFailure {
    const char* caseName;
    std::exception_ptr failure;
    const char* message;
};

class EscapedFailureTest : public ProgramTest,
                           public ::testing::WithParamInterface<EscapedFailure> {};

TEST_P(EscapedFailureTest, IsReportedAndTheLoopGoesOn) {
    Start();
    MakeDatabase(dir_.File("t.db"), "CREATE TABLE t(a);");
    gui::driver::AnswerNextOpenDialog(dir_.File("t.db"));
    gui::driver::Click(OpenButton);
    Idle();
    gui::headless::ThrowFromNextGadgetText(GetParam().failure);
    gui::driver::TypeText(QueryCombo, "SELECT 1");
    gui::driver::PressKey(gui::KeyReturn, gui::ModNone);  // the query runner reads the box
    Idle();
    EXPECT_EQ(Message(), std::string("Error: ") + GetParam().message);
    gui::driver::PressKey(gui::KeyReturn, gui::ModNone);
    Idle();
    EXPECT_EQ(Message(),
              "Information: The query matched 1 lines of data and 1 columns in each line");
    gui::driver::Click(ExitButton);
    Idle();
    ASSERT_EQ(AppState.QuitRequested, 1);
    Stop();
    EXPECT_NE(ReadFileBytes(dir_.File("Quillet.ini")).find("Query 0 = SELECT 1"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, EscapedFailureTest,
    ::testing::Values(EscapedFailure{"OutOfMemory", std::make_exception_ptr(std::bad_alloc()),
                                     "The action stopped early, there was not enough memory"},
                      EscapedFailure{"AnyOtherException",
                                     std::make_exception_ptr(std::runtime_error("x")),
                                     "The action stopped early after an unexpected failure"}),
    [](const auto& info) { return std::string(info.param.caseName); });

class FailedStartTest : public ProgramTest {};

TEST_F(FailedStartTest, MainWindowThatCannotBeCreatedEndsTheProgramWithoutTouchingSettings) {
    const std::string ini = "[Last Dir]\r\nLast Database Dir = C:\\data\\\r\n";
    WriteFileBytes(dir_.File("Quillet.ini"), ini);
    gui::headless::FailNextOpenWindow();
    EXPECT_FALSE(StartUp());
    EXPECT_TRUE(AppState.LastDatabaseDir.empty());
    ShutDown();
    EXPECT_EQ(ReadFileBytes(dir_.File("Quillet.ini")), ini);
    EXPECT_FALSE(gui::driver::WindowExists(MainWindow));
}

}  // namespace
