// Input given the moment MainWindow shows: a user (or a script) acts as soon as the window is
// there, so start-up must by then be ready to take it. The key is given from inside the
// system's WM_SHOWWINDOW of MainWindow, the earliest moment anyone outside could see it.
#include <gtest/gtest.h>

#include "../support/program_fixture.h"
#include "main_window_probe.h"

namespace {

HHOOK hook = nullptr;
bool keyGiven = false;

// Presses Ctrl+O (through the test driver, as a user would) when MainWindow becomes visible.
LRESULT CALLBACK PressCtrlOWhenShown(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && !keyGiven && message->message == WM_SHOWWINDOW && message->wParam &&
        message->hwnd == MainHwnd()) {
        keyGiven = true;
        gui::driver::PressKey('O', gui::ModControl);
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

class StartupInputTest : public ProgramTest {
  protected:
    void TearDown() override {
        if (hook) UnhookWindowsHookEx(hook);
        hook = nullptr;
        ProgramTest::TearDown();
    }
};

TEST_F(StartupInputTest, CtrlOGivenAsTheMainWindowShowsOpensTheDialog) {
    keyGiven = false;
    hook = SetWindowsHookExA(WH_CALLWNDPROC, PressCtrlOWhenShown, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    gui::driver::AnswerNextOpenDialog("");
    Start();
    ASSERT_TRUE(keyGiven) << "MainWindow never received WM_SHOWWINDOW";
    EXPECT_TRUE(IsWindowVisible(MainHwnd()));
    EXPECT_TRUE(gui::driver::LastOpenDialog().shown)
        << "Ctrl+O, given as MainWindow showed, was lost: start-up was not ready for input";
}

}  // namespace
