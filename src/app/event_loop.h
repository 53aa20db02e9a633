// The event loop, whole or a turn at a time, so that tests can run the program inside their
// own process.
#pragma once

// Waits for and dispatches events until QuitRequested is 1.
void RunEventLoop();
// Runs loop iterations (tray check, dispatch) while events are pending; never blocks.
void RunUntilIdle();
