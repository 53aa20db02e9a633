// Extra controls of the headless gadget library for tests that run on it alone: timing of
// input against the program's polling, failures of the window system on demand, and
// read-back of what the shared driver interface does not cover.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace gui::headless {

// Runs `action` (typically a driver call, which queues input) at the start of a later
// PollEvent: after `polls` further calls of PollEvent have been made, the next call runs it
// before it looks at the queues (0: the very next call). Lets a test hand input to the
// program in the middle of a long action that pumps events. Forgotten by ReleaseAll.
void QueueInputAfterPolls(int polls, std::function<void()> action);

// The notification area refuses new icons while false (AddTrayIcon answers false).
// ReleaseAll makes it available again.
void SetTrayAvailable(bool available);
// The next OpenWindow fails (answers 0).
void FailNextOpenWindow();
// The next GadgetText throws `failure` instead of answering: a failure (memory above all)
// that escapes whatever action asked.
void ThrowFromNextGadgetText(std::exception_ptr failure);
// The clipboard's memory cannot be had for a text longer than `bytes` (SetClipboardText
// answers NoMemory); while `refuses`, the system does not take a text (Refused). ReleaseAll
// lifts both.
void LimitClipboardMemory(std::uint64_t bytes);
void SetClipboardRefuses(bool refuses);

// Read-back.
int GadgetFont(int gadget);      // 0 when none was set
std::string FontFace(int font);  // empty when the font does not exist
int FontPoints(int font);        // 0 when the font does not exist
bool ImageExists(int image);
int TrayIconImage(int icon);                      // -1 when there is no such icon
int TrayIconWindow(int icon);                     // 0 when there is no such icon
std::uint32_t StatusBackground(int window);       // 0 until set
int StatusFieldRightEdge(int window, int field);  // 0 when there is no such field
int StatusImage(int window, int field);           // image last shown in the field, -1 when none
std::uint32_t GridBackground(int gadget);
bool IsFocusStop(int gadget);
int ComboDroppedHeight(int gadget);
// Pending window messages not yet handed to the program.
int PendingInput();

}  // namespace gui::headless
