// The dispatch of the shell's own events: the three ways to quit, the exactness of the
// shortcut modifiers, and the help window with its three ways to close.
#include <functional>
#include <string>

#include "../support/program_fixture.h"
#include "app/event_loop.h"

namespace {

// One input and whether it must quit the program. The name becomes the suffix of the generated
// test's name, so it must be unique in the suite and hold no spaces or punctuation.
struct QuitCase {
    const char* name;
    std::function<void()> input;
    bool quits;
};

// WithParamInterface adds only the parameter, since the fixture base already brings the test
// class; TestWithParam would bring a second one.
class QuitTest : public ProgramTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitTest, EndsTheLoopOnlyForTheQuitActions) {
    Start();
    GetParam().input();
    Idle();
    EXPECT_EQ(AppState.QuitRequested, GetParam().quits ? 1 : 0);
    // Holds for the quitting inputs too: a quit only raises QuitRequested, and the main window
    // stays until Stop.
    EXPECT_TRUE(gui::driver::WindowExists(MainWindow));
}

// The cases that must not quit are near misses of Alt+X: the key alone, with another modifier, or
// with one too many. AltShiftX sends ModAlt | ModShift and expects QuitRequested to stay 0, so a
// check that Alt is merely among the modifiers would fail here.
INSTANTIATE_TEST_SUITE_P(
    Inputs, QuitTest,
    ::testing::Values(QuitCase{"ExitButton", [] { gui::driver::Click(ExitButton); }, true},
                      QuitCase{"CloseBox", [] { gui::driver::CloseBox(MainWindow); }, true},
                      QuitCase{"AltX", [] { gui::driver::PressKey('X', gui::ModAlt); }, true},
                      QuitCase{"PlainX", [] { gui::driver::PressKey('X', gui::ModNone); }, false},
                      QuitCase{"AltShiftX",
                               [] { gui::driver::PressKey('X', gui::ModAlt | gui::ModShift); },
                               false},
                      QuitCase{"CtrlAltX",
                               [] { gui::driver::PressKey('X', gui::ModAlt | gui::ModControl); },
                               false},
                      QuitCase{"CtrlX", [] { gui::driver::PressKey('X', gui::ModControl); }, false},
                      QuitCase{"EscapeInMainWindow",
                               [] { gui::driver::PressKey(gui::KeyEscape, gui::ModNone); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

class DispatchTest : public ProgramTest {
  protected:
    // A failed ASSERT leaves only this helper, not the test that called it, so the test's later
    // checks still run and may fail as well.
    void OpenHelp() {
        gui::driver::Click(HelpButton);
        Idle();
        ASSERT_TRUE(gui::driver::WindowExists(HelpWindow));
    }
};

TEST_F(DispatchTest, QuittingEndsTheProgramThroughTheNormalShutdown) {
    Start();
    gui::driver::Click(ExitButton);
    RunEventLoop();  // returns at once: QuitRequested is set by the click
    EXPECT_EQ(AppState.QuitRequested, 1);
    Stop();
    EXPECT_FALSE(gui::driver::WindowExists(MainWindow));
}

TEST_F(DispatchTest, InputAfterQuitIsNotHandled) {
    Start();
    gui::driver::Click(ExitButton);
    // Given before any Idle, so both clicks are made before the test lets the program run on.
    gui::driver::Click(HelpButton);
    Idle();
    EXPECT_EQ(AppState.QuitRequested, 1);
    EXPECT_FALSE(gui::driver::WindowExists(HelpWindow));
}

TEST_F(DispatchTest, HelpButtonOpensTheHelpWindowInFront) {
    Start();
    OpenHelp();
    EXPECT_EQ(gui::driver::ActiveWindow(), HelpWindow);
    EXPECT_TRUE(gui::driver::IsWindowVisible(HelpWindow));
    const std::string help = gui::GadgetText(HelpText);
    // A plain substring search: it proves that each shortcut is named in the text, not that its
    // description is right.
    for (const char* shortcut :
         {"Return", "Ctrl+O", "Ctrl+F", "Ctrl+C", "Ctrl+T", "Ctrl+U", "Alt+X", "Escape"})
        EXPECT_NE(help.find(shortcut), std::string::npos) << shortcut;
    EXPECT_TRUE(gui::driver::WindowExists(MainWindow));
    EXPECT_EQ(AppState.QuitRequested, 0);
}

TEST_F(DispatchTest, PressingHelpAgainKeepsOneHelpWindow) {
    Start();
    OpenHelp();
    // Takes the front away from the help window, so that finding it active below proves the second
    // press brought it back.
    gui::driver::Activate(MainWindow);
    gui::driver::Click(HelpButton);
    Idle();
    EXPECT_TRUE(gui::driver::WindowExists(HelpWindow));
    EXPECT_EQ(gui::driver::ActiveWindow(), HelpWindow);
    // A single Escape must be enough to leave no help window behind.
    gui::driver::PressKey(gui::KeyEscape, gui::ModNone);
    Idle();
    EXPECT_FALSE(gui::driver::WindowExists(HelpWindow));
}

TEST_F(DispatchTest, AltXDoesNotQuitWhileTheHelpWindowIsActive) {
    Start();
    OpenHelp();
    gui::driver::PressKey('X', gui::ModAlt);
    Idle();
    EXPECT_EQ(AppState.QuitRequested, 0);
    // The same key now quits with the help window still open, which shows that the active window
    // decides, not the mere existence of the help window.
    gui::driver::Activate(MainWindow);
    gui::driver::PressKey('X', gui::ModAlt);
    Idle();
    EXPECT_EQ(AppState.QuitRequested, 1);
}

// Has no expected outcome, unlike QuitCase: every input here must close the help window and leave
// the program running.
struct CloseHelpCase {
    const char* name;
    std::function<void()> input;
};

class CloseHelpTest : public DispatchTest, public ::testing::WithParamInterface<CloseHelpCase> {};

TEST_P(CloseHelpTest, ClosesOnlyTheHelpWindow) {
    Start();
    OpenHelp();
    GetParam().input();
    Idle();
    EXPECT_FALSE(gui::driver::WindowExists(HelpWindow));
    EXPECT_TRUE(gui::driver::WindowExists(MainWindow));
    // Matters most for the close box, which quits when it is the main window's.
    EXPECT_EQ(AppState.QuitRequested, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CloseHelpTest,
    ::testing::Values(CloseHelpCase{"Escape",
                                    [] { gui::driver::PressKey(gui::KeyEscape, gui::ModNone); }},
                      CloseHelpCase{"CloseBox", [] { gui::driver::CloseBox(HelpWindow); }},
                      CloseHelpCase{"CloseButton", [] { gui::driver::Click(CloseHelpButton); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
