// Runs the program inside a test's or benchmark's own process until it has handled the input
// given so far: the turns of its event loop that pending input asks for, never a wait.
#pragma once

// Runs turns of the event loop (a tray check, then the next event's action) while events are
// pending (gui::EventsPending) and the program has not been asked to quit; then one more tray
// check, as the loop makes before it would wait. Never blocks. The loop's idle work
// (app/idle_work.h) is left to the test or benchmark that wants it: it only makes memory
// ready, and each test would pay for it.
void RunUntilIdle();
