// The event loop's turn as app/event_loop.cpp makes it, taken only while input is pending.
#include "driver/run_until_idle.h"

#include "app/dispatch.h"
#include "app/tray.h"
#include "base/app_state.h"
#include "driver/driver.h"
#include "gui/gui.h"

void RunUntilIdle() {
    gui::Event event;
    while (AppState.QuitRequested == 0 && gui::EventsPending()) {
        TrayCheck();
        if (gui::PollEvent(event)) Dispatch(event);
    }
    if (AppState.QuitRequested == 0) TrayCheck();
}
