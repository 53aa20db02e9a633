// The event loop of the program.
#pragma once

// Waits for and dispatches events until QuitRequested is 1.
void RunEventLoop();
