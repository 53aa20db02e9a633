// What the shell and the screen show: the tray icon as Shell_NotifyIcon knows it while
// MainWindow sits in the tray, and the status bar painted in the colour it is given (the
// bar is taken out of the theme, which would paint over the colour).
#include <gtest/gtest.h>

#include "../support/program_fixture.h"
#include "main_window_probe.h"

namespace {

// The shell answers a change of an icon only while it holds that icon.
bool ShellHoldsTrayIcon() {
    NOTIFYICONDATAA data{};
    data.cbSize = NOTIFYICONDATAA_V1_SIZE;
    data.hWnd = MainHwnd();
    data.uID = TrayIconId;
    data.uFlags = NIF_TIP;
    lstrcpyA(data.szTip, "probe");
    return Shell_NotifyIconA(NIM_MODIFY, &data) != FALSE;
}

class TrayShellTest : public ProgramTest {};

TEST_F(TrayShellTest, TheShellHoldsTheIconOnlyWhileTheWindowIsInTheTray) {
    Start();
    EXPECT_FALSE(ShellHoldsTrayIcon());
    gui::driver::Minimise(MainWindow);
    Idle();
    ASSERT_EQ(AppState.TrayActive, 1);
    EXPECT_TRUE(ShellHoldsTrayIcon());
    gui::driver::TrayMouse(TrayIconId, gui::LeftDoubleClick);
    Idle();
    ASSERT_EQ(AppState.TrayActive, 0);
    EXPECT_FALSE(ShellHoldsTrayIcon());
}

class StatusColourTest : public ProgramTest {
  protected:
    static HWND Bar() { return FindWindowExA(MainHwnd(), nullptr, STATUSCLASSNAMEA, nullptr); }

    // A pixel of the message field right of its text.
    static COLORREF FieldPixel() {
        UpdateWindow(Bar());
        RECT field{};
        SendMessageA(Bar(), SB_GETRECT, 0, reinterpret_cast<LPARAM>(&field));
        HDC dc = GetDC(Bar());
        const COLORREF pixel = GetPixel(dc, field.right - 10, (field.top + field.bottom) / 2);
        ReleaseDC(Bar(), dc);
        return pixel;
    }
};

TEST_F(StatusColourTest, TheBarIsOutOfTheThemeAndShowsTheColourItIsGiven) {
    Start();
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(GetWindowTheme(Bar()), nullptr);
    EXPECT_EQ(FieldPixel(), NormalColour);
    constexpr COLORREF Green = RGB(0, 200, 0);
    gui::SetStatusBackground(MainWindow, Green);
    EXPECT_EQ(FieldPixel(), Green);
}

}  // namespace
