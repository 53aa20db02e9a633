// Event loop, dispatch table and the window operations shared by all windows.
#pragma once

#include "gui/gui.h"

// Keeps the windows painted during long actions; program events taken meanwhile are
// dropped. May skip the look at the queue when it looked less than about 15 ms ago.
void PumpEvents();
// Like PumpEvents, but always looks at the queue.
void PumpEventsNow();
// Called when an action has ended: when a PumpEvents of that action skipped its look, the
// queue is looked at now, so that input given during the action is dropped, not deferred.
void DropEventsOwedByPump();
// Forgets the pump's clock and debt; start-up calls it.
void ResetPumpState();
// Runs the action the event selects. An exception that escapes the action ends it there and
// shows an error in the status bar (kind 2); the loop goes on.
void Dispatch(const gui::Event& event);
void ShowAppWindow(int window);
void CloseAppWindow(int window);
