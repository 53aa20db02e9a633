// What the test driver posts to its own window for the program's loop to carry out when it
// takes the message.
#pragma once

#include <functional>

#include "gui/win32/backend_state.h"

namespace gui::win32 {

enum class DriverAction : WORD { Press, Click, Type, Choose, Key, Close, Minimise, Activate };

constexpr UINT kDriverMessage = WM_APP + 1;

// `number` is the gadget (Press, Click, Type, Choose), the key (Key) or the window; `extra` the
// entry index (Choose) or the modifiers (Key).
void PostDriverAction(DriverAction action, int number, int extra = 0);
// Keeps `input` until `ready` holds at a timer message of the driver's window (see
// gui::driver::QueueInputWhen); the timer runs while any input waits.
void QueueDriverInputWhen(std::function<bool()> ready, std::function<void()> input);
void DestroyDriverWindow();

}  // namespace gui::win32
