// What the program does while it waits for the user: it makes ready what the next action
// needs, a piece at a time, each short enough that input waits for it unnoticed.
#pragma once

// Does one piece of the idle work. False when none was left to do; more may come once the
// program has acted again.
bool DoIdleWork();
