// The pump: how a long action keeps the windows painted. Program events taken meanwhile are
// dropped, so input given during an action never runs after it.
#pragma once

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
