// Entry point: start-up, the event loop, shutdown. The exit code is always 0.
#include "app/program.h"

int main() {
    if (StartUp()) RunEventLoop();
    ShutDown();
    return 0;
}
