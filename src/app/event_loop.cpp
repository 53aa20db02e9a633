// The event loop, the pump that keeps windows painted during long actions, and the two
// window operations shared by every window of the program.
#include "app/event_loop.h"

#include <chrono>

#include "app/app_state.h"
#include "app/program.h"
#include "app/tray.h"

namespace {

using Clock = std::chrono::steady_clock;

// Looking at the queue costs a system call; a fill of a million rows pumps once per row.
// Windows stay painted when the queue is looked at this often.
constexpr auto PumpInterval = std::chrono::milliseconds(15);

Clock::time_point lastLook{};
bool lookOwed = false;

}  // namespace

void PumpEventsNow() {
    gui::Event dropped;
    while (gui::PollEvent(dropped)) {
    }
    lastLook = Clock::now();
    lookOwed = false;
}

void PumpEvents() {
    if (Clock::now() - lastLook < PumpInterval) {
        lookOwed = true;
        return;
    }
    PumpEventsNow();
}

void DropEventsOwedByPump() {
    if (lookOwed) PumpEventsNow();
}

void ResetPumpState() {
    lastLook = Clock::time_point{};
    lookOwed = false;
}

void RunEventLoop() {
    while (AppState.QuitRequested == 0) {
        TrayCheck();
        Dispatch(gui::WaitEvent());
    }
}

void RunUntilIdle() {
    gui::Event event;
    while (AppState.QuitRequested == 0 && gui::EventsPending()) {
        TrayCheck();
        if (gui::PollEvent(event)) Dispatch(event);
    }
    if (AppState.QuitRequested == 0) TrayCheck();
}

void ShowAppWindow(int window) {
    gui::ShowAppWindow(window);
}

void CloseAppWindow(int window) {
    gui::CloseAppWindow(window);
}
