// The pump: how a long action keeps the windows painted. Program events taken meanwhile are
// dropped, so input given during an action never runs after it; only the stop key
// (Escape) is noted, and the action that asks StopRequested ends early.
#pragma once

// Keeps the windows painted during long actions; program events taken meanwhile are
// dropped. May skip the look at the queue when it looked less than about 15 ms ago.
void PumpEvents();
// Like PumpEvents, but always looks at the queue.
void PumpEventsNow();
// Called as an action begins: forgets a stop key given before it, and lets the action's first
// PumpEvents look at the queue, so that a stop given as the action starts is seen at once.
void BeginAction();
// Whether a look at the queue since the action began met the stop key (gui::TakeStopKey).
bool StopRequested();
// Called when an action has ended: when a PumpEvents of that action skipped its look, the
// queue is looked at now, so that input given during the action is dropped, not deferred.
void DropEventsOwedByPump();
// Forgets the pump's clock, debt and stop; start-up calls it.
void ResetPumpState();
