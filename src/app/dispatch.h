// The dispatch table: the one place that knows every action of the program.
#pragma once

#include "gui/gui.h"

// Runs the action the event selects. An exception that escapes the action ends it there and
// shows an error in the status bar (kind 2); the loop goes on.
void Dispatch(const gui::Event& event);
