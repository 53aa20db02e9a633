// Entry point: start-up, the event loop, shutdown. The exit code is always 0.
#include "app/event_loop.h"
#include "app/startup.h"

// The loop catches what an action throws; whatever escapes start-up or the loop itself still
// leads to the shutdown, which writes the settings when the main window was built.
int main() {
    try {
        if (StartUp()) RunEventLoop();
    } catch (...) {
    }
    try {
        ShutDown();
    } catch (...) {
    }
    return 0;
}
