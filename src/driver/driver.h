// Test driver of the gadget library: acts as a user would and reads back what a user sees.
// Scenario tests are written once against this header. The headless driver acts on the
// backend's in-memory model; the Win32 driver acts through real messages (posted keys,
// BM_CLICK, list selections) that reach the program through its own loop. Actions only queue
// input: the test then lets the program handle it (driver/run_until_idle.h).
// Read-back asks the backend's own records and controls, as gui.h does, under the same rule:
// a number that has no window or gadget answers 0, false or empty text.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "gui/gui.h"

namespace gui::driver {

// Input
void Click(int gadget);                  // a push button, as a mouse click
void SelectItem(int gadget, int index);  // user picks a list-box entry (click)
// The second press of a double-click on a list-box entry. Its first press is a SelectItem of
// the same entry, which the program must have handled first: a press that arrives while
// the first one's action runs is dropped like any other input.
void DoubleClickItem(int gadget, int index);
void ChooseEntry(int gadget, int index);             // user picks an entry of a combo's list
void TypeText(int gadget, const std::string& text);  // replaces the edit text of a combo
void PressKey(int key, int modifiers);               // to the active window's focused gadget
// The mouse on a grid: a row past the last one stands for the empty space below the rows.
void ClickGridRow(int gadget, int row, int modifiers);       // left press and release
void RightClickGridRow(int gadget, int row, int modifiers);  // right press and release
// The second press of a double-click on a row and its release; its first press is a
// ClickGridRow of the same row.
void DoubleClickGridRow(int gadget, int row);
// A press on one row, the mouse dragged to another (farther than a click may wander) and let
// go there.
void DragGridRow(int gadget, int fromRow, int toRow);
void ToggleCheck(int gadget, int row);          // user clicks a row's check box
void CloseBox(int window);                      // the close box of a window
void Activate(int window);                      // user brings the window to the front
void Minimise(int window);                      // the minimise box
void TrayMouse(int icon, int subKind);          // a mouse action on the tray icon
void DragSplitter(int gadget, int toPosition);  // drags the bar so the upper part is that high


// Input in the middle of an action: `ready` is asked each time the program looks at its queue,
// in its loop or in the pump of a running action, and at the first look at which it holds,
// `input` (driver calls, whose input the same look may take) runs once. The headless backend
// asks at every poll; the Win32 one at a timer message of the driver's window, which the
// program takes through its own pump or loop, about every 10 ms.
void QueueInputWhen(std::function<bool()> ready, std::function<void()> input);

// Modal dialogs: the next dialog of that kind answers with this path ("" = cancelled)
// instead of showing itself; the request it was given is kept for inspection.
void AnswerNextOpenDialog(const std::string& path);
void AnswerNextSaveDialog(const std::string& path);
struct DialogSeen {
    bool shown = false;
    std::string title, filter, startFolder, fileName;
};
DialogSeen LastOpenDialog();
DialogSeen LastSaveDialog();

// Clipboard as another program would see it; `hold` keeps it opened by another program.
std::string ClipboardText();
void SetClipboardFromOutside(const std::string& text);
void HoldClipboard(bool hold);

// Read-back: what a user sees of windows and gadgets, beyond what the program itself asks.
bool WindowExists(int window);
WindowHandle NativeWindowHandle(int window);
std::string WindowTitle(int window);
bool IsWindowVisible(int window);
int ActiveWindow();  // the program's window that is active, or 0

// Client-area and outer rectangles in screen pixels (for geometry checks).
Rect WindowClientRect(int window);
Rect WindowOuterRect(int window);
Rect GadgetRect(int gadget);       // relative to the window's client area
int FocusedGadget();               // gadget number holding the keyboard focus, 0 when none of ours
int SplitterPosition(int gadget);  // height of the splitter's upper part, 0 when no splitter

// Grid and check-box list: rows and columns from 0, as in gui.h.
int GridColumnCount(int gadget);
int GridColumnWidth(int gadget, int column);
std::int64_t GridCellColour(int gadget, int row, int column);  // -1 when it has none
bool GridRowSelected(int gadget, int row);
bool GridRowFocused(int gadget, int row);
int GridAnchorRow(int gadget);  // where a Shift+click range starts, -1 when nowhere
int GridTopRow(int gadget);     // the first row in view

std::string StatusText(int window, int field);  // empty while the field shows an image
bool StatusShowsImage(int window, int field);
std::string BalloonTipText(int gadget);  // empty when none is attached
bool TrayIconExists(int icon);
std::string TrayTooltip(int icon);  // empty when there is no such icon

}  // namespace gui::driver
