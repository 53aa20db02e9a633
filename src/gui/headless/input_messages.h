// How queued window messages act on the headless model, shared by the input processing
// and the driver that queues them.
#pragma once

#include "gui/headless/model.h"

namespace gui::headless {

void PushGadgetEvent(const Gadget& gadget, int subKind);
// Whether a user can reach the window with the mouse: it exists, is shown, not minimised.
bool Reachable(int window);
// A key pressed while the active window has the keyboard.
void ProcessKey(int key, int modifiers);

}  // namespace gui::headless
