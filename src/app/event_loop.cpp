// The event loop: a tray check before every turn, then the event's action, or a piece of
// idle work while nothing waits.
#include "app/event_loop.h"

#include "app/dispatch.h"
#include "app/idle_work.h"
#include "app/tray.h"
#include "base/app_state.h"
#include "gui/gui.h"

void RunEventLoop() {
    // Whether idle work may be left: an action may leave some (a query that needed few rows
    // of the grid's memory leaves the rest to prepare), a window message of no interest none.
    bool idleWorkLeft = true;
    while (AppState.QuitRequested == 0) {
        TrayCheck();
        if (idleWorkLeft && !gui::EventsPending()) {
            idleWorkLeft = DoIdleWork();
            continue;
        }
        const gui::Event event = gui::WaitEvent();
        if (event.kind != gui::NoEvent) idleWorkLeft = true;
        Dispatch(event);
    }
}
