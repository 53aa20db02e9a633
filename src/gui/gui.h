// The gadget library: the one interface through which the program touches windows,
// gadgets, events, shortcuts, the status bar, tooltips, the tray, the clipboard,
// file dialogs, fonts and images.
//
// Everything is addressed by small fixed numbers chosen by the program (windows,
// gadgets, images, fonts, the tray icon). Creating a window or gadget under a number
// that is in use first releases the old one. Calls on a number that has no window or
// gadget do nothing and answer 0, false or empty text.
//
// Two implementations share this header and are chosen at link time: win32/ (the real
// program) and headless/ (in memory, for tests). No Windows type appears here. It holds what
// the program calls; what only tests read back (rectangles, focus, status texts, selections)
// is the test driver's (driver/driver.h).
// Texts are 8-bit ANSI bytes; colours are 0x00BBGGRR.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gui {

// ---------------------------------------------------------------------------------------
// Events

enum EventKind : int {
    NoEvent = 0,           // a window message of no interest to the program
    CloseEvent = 16,       // close box, Alt+F4 or Close of the system menu (window not closed)
    GadgetEvent = 13100,   // a gadget was operated; number = gadget
    CommandEvent = 13101,  // a shortcut of the active window fired; number = command
    TrayEvent = 13102,     // the mouse acted on the tray icon; number = tray icon
};

enum SubKind : int {
    LeftClick = 0,
    RightClick = 1,
    LeftDoubleClick = 2,
    RightDoubleClick = 3,
    // Further sub-kinds gadgets may report; the program ignores them.
    ContentChanged = 6,
    DragStarted = 7,
};

struct Event {
    int kind = NoEvent;
    int window = 0;
    int number = 0;
    int subKind = 0;
    bool operator==(const Event&) const = default;
};

// Takes the next event without waiting: a queued program event first, else one pending
// window message, which is translated through the active window's shortcut table and
// handed to its window (which may queue program events; the first of them is returned,
// the rest stay queued). Returns false when nothing at all was pending. An event that
// came from a message of no interest has kind NoEvent.
bool PollEvent(Event& event);

// Like PollEvent, but blocks (no time limit) until something arrives.
Event WaitEvent();

// Whether a program event is queued or a window message is pending: input the program has
// yet to take, and the repaints the grids ask for once brought up to date. Takes nothing.
bool EventsPending();

// The stop key: Escape without modifiers, pressed while a window of the program is active.
// Taking the key's message (PollEvent, WaitEvent) notes it before the shortcuts and the
// focused gadget see the key, which then handle it as they always do. Answers whether the
// key was noted since the last call, and forgets it. A long action asks after it pumps, so
// the one key it does not drop is this.
bool TakeStopKey();

// ---------------------------------------------------------------------------------------
// Keyboard shortcuts: per window, taken before the focused gadget sees the key, only while
// that window is active; modifiers must match exactly. Registering the same key and
// modifiers again on a window replaces its command. Tab and Shift+Tab move the focus
// through the window's focus stops on every window and produce no event.

enum Modifier : int { ModNone = 0, ModShift = 1, ModControl = 2, ModAlt = 4 };

enum VirtualKey : int {
    KeyTab = 9,
    KeyReturn = 13,
    KeyEscape = 27,
    KeySpace = 32,
    KeyPageUp = 33,
    KeyPageDown = 34,
    KeyEnd = 35,
    KeyHome = 36,
    KeyLeft = 37,
    KeyUp = 38,
    KeyRight = 39,
    KeyDown = 40,
};

void AddShortcut(int window, int key, int modifiers, int command);

// ---------------------------------------------------------------------------------------
// Toolkit life

// Sets up the window system side (common controls, classes, the tray). False when the
// toolkit cannot work at all.
bool InitToolkit();

// Releases every window, gadget, font, image and the tray icon that still exists.
void ReleaseAll();

// ---------------------------------------------------------------------------------------
// Windows. Created hidden and centred on the screen (outer size clipped to the screen
// first); fixed size (no sizing border, no maximise box), title bar with system menu,
// close box and minimise box.

using WindowHandle = std::uintptr_t;  // the system's handle, 0 for none

// Creates the window with the given client size and title. The window's class sends
// double-click messages and paints the 3-D face colour. Returns 0 on failure.
WindowHandle OpenWindow(int window, int clientWidth, int clientHeight, const std::string& title);

// Shows the window in its present state (minimised stays minimised, otherwise normal) and
// activates it.
void ShowAppWindow(int window);

// Destroys the window and its gadgets, releases its shortcut table and discards every
// queued event of that window.
void CloseAppWindow(int window);

void SetWindowTitle(int window, const std::string& title);

bool IsWindowMinimised(int window);
void HideWindow(int window);
// Shows the window restored from minimised (position and size as before) and puts it in
// the foreground.
void RestoreWindow(int window);

// A rectangle in pixels, as the headless library keeps its windows and gadgets and the test
// driver reads them back.
struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

// ---------------------------------------------------------------------------------------
// Fonts and images

// Creates a font by face name and point size (normal weight, not italic, not underlined,
// default character set and quality) under the given number. False on failure.
bool LoadFont(int font, const std::string& face, int points);

// Decodes a complete in-memory icon file into image number `image`. False on failure.
bool DecodeIcon(int image, const unsigned char* data, std::size_t size);

// ---------------------------------------------------------------------------------------
// Gadgets. Positions are client pixels of their window. Every gadget is visible and
// starts a group; "focus stop" gadgets are in the Tab order. A gadget that cannot be
// created is skipped silently (false).

enum class Align { Left, Centre, Right };
enum class ComboStyle { Editable, DropDownList };

bool CreateFrame(int window, int gadget, int x, int y, int width, int height);
bool CreateLabel(int window, int gadget, int x, int y, int width, int height,
                 const std::string& text, Align align);
bool CreateButton(int window, int gadget, int x, int y, int width, int height,
                  const std::string& text);
// `height` is the height of the closed box; `droppedHeight` of box and list together. An
// editable box takes a text of any length the program can hold.
bool CreateCombo(int window, int gadget, int x, int y, int width, int height, int droppedHeight,
                 ComboStyle style);
// Single-selection list box with sunken edge, both scroll bars, unsorted, exact height.
bool CreateListBox(int window, int gadget, int x, int y, int width, int height);
// Report-mode grid over the compact cell store: virtual, multi-selection (the marks), marked
// rows shown also without focus, full-row, double-buffered, sunken edge. Starts with one
// column.
bool CreateGrid(int window, int gadget, int x, int y, int width, int height,
                const std::string& firstHeader, int firstWidth);
// Report-mode list with a check box per row (small lists; not virtual), multi-selection,
// full-row selection, double-buffered, sunken edge. Starts with one column.
bool CreateCheckList(int window, int gadget, int x, int y, int width, int height,
                     const std::string& header, int headerWidth);
// Splitter holding two existing gadgets of the same window, upper and lower, re-parented
// into it. With `separator` the bar is 7 pixels (a raised ridge), else 4. Dragging the bar
// moves it (clamped to 0 .. height - bar) and reports GadgetEvent(gadget, LeftClick).
// Releasing a splitter releases the gadgets it holds: created again under its number around
// those same gadgets, it finds them gone and answers false.
bool CreateSplitter(int window, int gadget, int x, int y, int width, int height, int upperGadget,
                    int lowerGadget, bool separator);
void SetSplitterPosition(int gadget, int position);

bool GadgetExists(int gadget);
void SetGadgetFont(int gadget, int font);

// Text of a label or button; of an editable combo its edit field; of a drop-down list its
// selected entry (empty when none). Setting the text of a drop-down list does nothing.
void SetGadgetText(int gadget, const std::string& text);
std::string GadgetText(int gadget);

void SetFocus(int gadget);

// Items of list boxes and of the drop-down part of combo boxes, in the order added.
void AddItem(int gadget, const std::string& text);
// Replaces every item by the texts, in their order, as ClearItems and an AddItem per text
// would, in one go: a list of thousands of names is drawn and measured once, not per item.
void SetItems(int gadget, const std::vector<std::string>& texts);
void RemoveItem(int gadget, int index);
int ItemCount(int gadget);
std::string ItemText(int gadget, int index);  // empty when out of range
int SelectedItem(int gadget);                 // -1 when none
// Selects the item without raising an event (-1 clears the selection).
void SelectItem(int gadget, int index);

// ---------------------------------------------------------------------------------------
// Grid (CreateGrid) and check-box list (CreateCheckList). Rows and columns from 0. Calls
// with a row or column that does not exist do nothing and read as empty / false.

void GridRemoveColumn(int gadget, int column);
void GridInsertColumn(int gadget, int column, const std::string& header, int width);
void GridSetHeader(int gadget, int column, const std::string& header);
std::string GridHeader(int gadget, int column);
// Sets the column width to fit its widest cell (cell texts only, not the header).
void GridFitColumn(int gadget, int column);

void GridClearRows(int gadget);
// Appends one row; `cells` holds the texts in column order (missing cells are empty).
// False when the memory for the row cannot be had; the grid then keeps the rows before.
bool GridAppendRow(int gadget, const std::string_view* cells, int count);
// Makes ready one more piece of the memory the grid's next rows will fill, written once so
// that the system has given its pages: for the program's idle time, so that a user's first
// query fills as fast as the next. False when the grid keeps all the memory it keeps for
// rows to come (about 64 MiB), or more cannot be had: a loop that calls it until then ends.
bool GridPrepareRows(int gadget);
int GridRowCount(int gadget);
std::string_view GridCell(int gadget, int row, int column);
// The first `count` cells of a row, as GridCell gives them, in one call: the tools that read
// every cell of a result (the copy, Find all, the dump) make one call per row, not per cell.
void GridRowCells(int gadget, int row, std::string_view* cells, int count);
// The bytes of the texts of the first `count` cells of the rows first to last, as GridRowCells
// gives them, summed: a grid sums the lengths it keeps without reading the texts, so the copy
// measures a million rows of 8 cells in about 6 ms natively, where reading them took 28 ms.
std::uint64_t GridRowsTextBytes(int gadget, int first, int last, int count);

// Optional per-cell background colour, drawn instead of the grid's own until set again or
// the row is removed.
void GridSetCellColour(int gadget, int row, int column, std::uint32_t colour);
// The colours of the first `count` cells of a row (no more than the grid's columns), in one
// call, as GridSetCellColour gives them one by one.
void GridSetRowColours(int gadget, int row, const std::uint32_t* colours, int count);
// Background of the whole list and behind its text.
void GridSetBackground(int gadget, std::uint32_t colour);

// Selection and focus of rows. A grid's selected rows are its marks, which the backend keeps
// itself as ranges (gui/row_marks.h) and which the user's clicks and keys change by the rules
// of a multi-selection list view; a check-box list's are its control's.
void GridSetRowSelected(int gadget, int row, bool selected);
// The first selected row after `afterRow` (-1: from the top), or -1 when there is none; on a
// grid a look-up among the marked ranges, so a walk over a million marked rows is cheap.
int GridNextSelectedRow(int gadget, int afterRow);
// The last of the selected rows that follow on from `row` without a gap (`row` itself when the
// next is not selected), or -1 when `row` is not selected; on a grid a look-up among the ranges.
int GridSelectedRunEnd(int gadget, int row);
void GridSetRowFocused(int gadget, int row, bool focused);
// Every row selected with the last one focused (on), or no row selected or focused (off): as
// setting both states of each row in turn from the first, in one call that costs a grid the
// same whatever its number of rows.
void GridSetEveryRowState(int gadget, bool on);
// Scrolls the row fully into view.
void GridEnsureVisible(int gadget, int row);

void GridSetChecked(int gadget, int row, bool checked);
bool GridChecked(int gadget, int row);

// ---------------------------------------------------------------------------------------
// Status bar of a window: fields given by the right edges of their parts.

bool CreateStatusBar(int window, const int* rightEdges, int count, int minHeight);
void SetStatusText(int window, int field, const std::string& text);
// Shows an image in the field until a text is set into it.
void SetStatusImage(int window, int field, int image);
void SetStatusBackground(int window, std::uint32_t colour);

// ---------------------------------------------------------------------------------------
// Balloon tooltip on a gadget: its own tooltip window owned by the gadget's window,
// topmost, balloon shape, ampersands shown as typed; follows the mouse by itself.
bool AttachBalloonTip(int window, int gadget, const std::string& text, std::uint32_t textColour,
                      std::uint32_t backColour, int maxWidth);

// ---------------------------------------------------------------------------------------
// Tray icon, owned by a window. Mouse actions arrive as TrayEvent(window, icon, sub-kind).
bool AddTrayIcon(int window, int icon, int image, const std::string& tooltip);
void RemoveTrayIcon(int icon);

// ---------------------------------------------------------------------------------------
// Clipboard

enum class ClipboardResult {
    Placed,
    Abandoned,   // the fill gave up: the clipboard was not touched
    CannotOpen,  // another program holds the clipboard open
    NoMemory,    // the memory for the text cannot be had
    Refused,     // the system did not take the text (the clipboard was emptied)
};
// Writes the text into the memory it is given: exactly the announced length, no more. False
// when it gave up before the end: the half-written text is then thrown away.
using ClipboardFill = std::function<bool(char* bytes)>;
// Places a text of `length` bytes in the ANSI text format, ended by one NUL, written once
// into the clipboard's own memory: the memory is had and `fill` writes the text into it
// before the clipboard is opened, emptied and given it. So every failure but Refused leaves
// what the clipboard held, and so does a fill that gives up (Abandoned); `fill` runs only
// when the memory was had.
ClipboardResult SetClipboardText(std::uint64_t length, const ClipboardFill& fill);

// ---------------------------------------------------------------------------------------
// File dialogs (modal). Both answer the chosen full path, or empty text when cancelled.

struct OpenFileRequest {
    std::string title;
    std::string filter;       // "Name|pattern|Name|pattern"
    std::string startFolder;  // empty: the system's choice
    std::string fileName;     // initial text of the file-name field
};
// The folder must exist, the file need not; read-only box hidden; the current directory
// is not changed; at most 259 characters.
std::string OpenFileDialog(const OpenFileRequest& request);

struct SaveFileRequest {
    std::string title;
    std::string filter;
    std::string fileName;
};
// Explorer style, path must exist, no overwrite prompt, read-only box hidden, no change of
// directory, no default extension, owner the program's foreground window.
std::string SaveFileDialog(const SaveFileRequest& request);

}  // namespace gui
