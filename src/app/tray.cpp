// Minimising MainWindow to the notification area and bringing it back from there.
#include "app/tray.h"

#include "base/app_state.h"
#include "base/ids.h"
#include "gui/gui.h"

namespace {

constexpr char TrayTooltip[] = "Tallyhawk, v0.02";
// The shell keeps 64 characters of a tooltip, its terminating zero included.
static_assert(sizeof(TrayTooltip) <= 64, "the tray tooltip would be cut");

}  // namespace

void TrayCheck() {
    if (!gui::IsWindowMinimised(MainWindow) || AppState.TrayActive == 1) return;
    AppState.TrayActive = 1;
    gui::HideWindow(MainWindow);
    if (!gui::AddTrayIcon(MainWindow, TrayIconId, TrayImage, TrayTooltip)) {
        // Without an icon nothing could bring the window back. Restored, it is no longer
        // minimised, so the next check does not try again until the user minimises it.
        AppState.TrayActive = 0;
        gui::RestoreWindow(MainWindow);
    }
}

void RestoreFromTray() {
    AppState.TrayActive = 0;
    gui::RemoveTrayIcon(TrayIconId);
    gui::RestoreWindow(MainWindow);
}
