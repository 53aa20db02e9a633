// The test driver's own records on the Win32 backend.
#pragma once

#include <windows.h>

#include <deque>
#include <string>

#include "driver/driver.h"

namespace gui::win32 {

// Answers the driver queued for the next dialogs of one kind, and what the last of them was
// asked.
struct QueuedDialogAnswers {
    std::deque<std::string> answers;
    driver::DialogSeen seen;
};

struct DriverState {
    QueuedDialogAnswers openDialog;
    QueuedDialogAnswers saveDialog;
    HWND window = nullptr;               // the driver's message-only window
    HWND clipboardHolder = nullptr;      // "another program" on the clipboard
    std::deque<std::string> typedTexts;  // texts of TypeText until the program takes them
};

DriverState& Driver();
// Puts the driver's table into the backend's test seam; every driver call that can reach
// the backend's own paths calls it first.
void InstallDriverSeam();

}  // namespace gui::win32
