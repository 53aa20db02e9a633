// The event loop: a tray check before every wait, then the event's action.
#include "app/event_loop.h"

#include "app/dispatch.h"
#include "app/tray.h"
#include "base/app_state.h"
#include "gui/gui.h"

void RunEventLoop() {
    while (AppState.QuitRequested == 0) {
        TrayCheck();
        Dispatch(gui::WaitEvent());
    }
}
