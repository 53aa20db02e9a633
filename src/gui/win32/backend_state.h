// The Win32 gadget library's own records: which window and gadget numbers stand for which
// system handles, and what each gadget keeps beside its control (grid cells and colours,
// tooltip texts, status-bar fields, the tray icon). One instance for the program's one
// GUI thread.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/cell_colours.h"
#include "gui/grid_rows.h"
#include "gui/gui.h"

namespace gui::win32 {

enum class GadgetKind { Frame, Label, Button, Combo, ListBox, Grid, CheckList, Splitter };

// While an action pumps, the item count follows the store this long (milliseconds) after the
// rows were cleared, then after twice as long each time, up to the last interval.
constexpr DWORD kFirstBusyCountInterval = 250;
constexpr DWORD kLastBusyCountInterval = 4000;

// A grid column as the program set it: the control gets it at the next flush.
struct GridColumn {
    std::string header;
    int width = 0;
    bool operator==(const GridColumn&) const = default;
};

// What the virtual grid keeps beside the control: the rows with their cells, and whether
// the control's item count lags behind them.
struct GridData {
    GridRows rows;
    bool countDirty = false;
    DWORD countSyncedAt = 0;  // GetTickCount of the last item count given to the control
    DWORD busyCountInterval = kFirstBusyCountInterval;  // wait before the next busy count
    std::vector<GridColumn> columns;                    // per shown column, as the program set it
    std::vector<GridColumn> givenColumns;  // what the control holds, as it was last given
    bool columnsChanged = false;           // since they were last given
};

// The rows of a check-box list, mirrored so GridCell can answer a stable view.
struct CheckListData {
    std::vector<std::vector<std::string>> rows;
};

struct SplitterData {
    int upper = 0;
    int lower = 0;
    int bar = 7;
    bool separator = true;
    int position = 0;
    int grabOffset = -1;  // >= 0 while the bar is being dragged
};

struct ListBoxClick {
    bool pressed = false;
    bool dragged = false;
    POINT at{};
};

// Selection and focus changes the program made to a list since the control was last
// brought up to date: marking every row of a large grid becomes one message to the
// control instead of two per row. Rows given one value in order from the first (every row
// marked or unmarked) are only counted; the note per row is made once another change
// comes, so marking tens of millions of rows takes no memory.
struct PendingRowStates {
    std::vector<signed char> selected;  // per row, once needed: -1 untouched, else 0 or 1
    int touched = 0;                    // rows with a pending selection
    signed char first = -1;             // the selection of the first of them
    bool mixed = false;                 // whether any other differs from it
    bool focusTouched = false;
    int focusRow = -1;  // with focusTouched: the row that is to hold the focus, -1 none
};

// Column work done while the list draws nothing (WM_SETREDRAW off). Under Wine each column a
// drawing list view gains, loses or resizes makes it lay out, scroll and repaint itself (tens
// of milliseconds in the 32-bit program), so 2,000 columns took minutes; held, they take
// milliseconds. While an action pumps, the list draws again at growing intervals (those of
// the item count), so it keeps up with the screen; waiting, at once.
struct HeldRedraw {
    bool held = false;
    DWORD since = 0;  // GetTickCount when the list stopped drawing
    DWORD interval = kFirstBusyCountInterval;
};

// Whether every row of a list was marked, as the control said at one turn of the message
// queue with that many rows (turn 0: not known).
struct AllSelectedAnswer {
    unsigned long turn = 0;
    int rows = -1;
    bool all = false;
};

struct GadgetRecord {
    HWND hwnd = nullptr;
    int window = 0;
    GadgetKind kind = GadgetKind::Frame;
    ComboStyle comboStyle = ComboStyle::Editable;
    int closedHeight = 0;   // combos: the height the closed box must keep
    int droppedHeight = 0;  // combos: box and list together when dropped
    HWND tooltip = nullptr;
    std::string tooltipText;
    CellColours cellColours;
    bool coloursChanged = false;  // since the control was last told to repaint
    PendingRowStates pendingRows;
    AllSelectedAnswer allSelected;
    // Grids: while set, a row is marked when the control does NOT select it. Marking every
    // row is then a cleared selection and this flag, where a change of all items costs a
    // list view that visits each one (Wine's) seconds per million rows under qemu, in one
    // message that nothing can stop (grid_selection.cpp).
    bool marksInverted = false;
    // With the marks inverted: the rows the control selects (the unmarked ones) in order, read
    // once and kept until the program or the user's input may have changed the selection.
    // Wine's list view finds the next selected item by visiting every item up to it, so a
    // look per row for the next unmarked one would make a copy of a million rows quadratic.
    std::optional<std::vector<int>> unmarkedRows;
    HeldRedraw heldRedraw;  // lists
    std::unique_ptr<GridData> grid;
    std::unique_ptr<CheckListData> checkList;
    std::unique_ptr<SplitterData> splitter;
    ListBoxClick click;
};

struct StatusBarRecord {
    HWND hwnd = nullptr;
    std::vector<bool> showsImage;
};

struct TrayRecord {
    int window = 0;
    HWND owner = nullptr;
    std::string tooltip;
};

// What GridFitColumn needs of a font, measured once per font: the widths of the 256
// characters and what the list view's own autosizing adds to the text of column 0 and
// of the other columns.
struct FontMeasures {
    int charWidths[256] = {};
    int padding[2] = {0, 0};
};

struct Backend {
    HINSTANCE instance = nullptr;
    bool initialised = false;
    std::map<int, HWND> windows;
    std::map<int, GadgetRecord> gadgets;
    // The gadget FindGadget found last, so that a fill's call per row looks its grid up once;
    // forgotten by DestroyGadget, the one way out of `gadgets`, so it never outlives its gadget.
    int lastFoundNumber = 0;
    GadgetRecord* lastFound = nullptr;
    std::map<int, StatusBarRecord> statusBars;  // by window number
    std::map<int, HFONT> fonts;
    std::map<HFONT, std::unique_ptr<FontMeasures>> fontMeasures;
    std::map<int, HICON> images;
    std::map<int, TrayRecord> trayIcons;
    // Counts the looks at the message queue (from 1): input that changes a list's selection
    // reaches the controls only at one of them.
    unsigned long queueTurn = 1;
    bool stopKey = false;  // see TakeStopKey
};

Backend& State();

// Look-ups; nullptr / 0 when the number or handle is not the program's.
HWND WindowHwnd(int window);
int WindowNumberOf(HWND hwnd);
GadgetRecord* FindGadget(int gadget);
// The gadget whose control is `hwnd` or, when `hwnd` is a part of a control (the edit
// field of a combo box), one of its ancestors; 0 when none.
int GadgetNumberOf(HWND hwnd);
HFONT FontHandle(int font);
// The program's window that is active (or else in the foreground), or 0.
int ActiveWindow();
// The status bar of the window when it has the field, else nullptr.
StatusBarRecord* FindStatusBar(int window, int field);

// Window classes of the library.
constexpr const char* kWindowClass = "QuilletWindow";
constexpr const char* kSplitterClass = "QuilletSplitter";

// Private message the shell sends to a tray icon's window.
constexpr UINT kTrayCallbackMessage = 12501;

// Messages of the controls that the window procedure and the splitter both receive:
// answers true when handled, with the result in `result`.
bool HandleControlMessage(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

// Pieces the other files of the backend provide to each other.
LRESULT CALLBACK SplitterProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void DestroyGadget(int gadget);
// Brings every grid's control up to date with its store: the item count, pending selection
// changes, and a repaint of what is visible when cell colours changed. Runs before the loop
// takes a message. `Busy` is for a look at the queue in the middle of an action, where the
// item count of a growing grid may lag behind; `All` when the program waits or asks.
enum class GridFlush { All, Busy };
void FlushGridChanges(GridFlush flush = GridFlush::All);
bool HandleGridNotify(GadgetRecord& record, int gadget, NMHDR* header, LRESULT& result);
// Called with the user's input before the control it goes to sees it (grid_selection.cpp).
void BeforeListInput(const MSG& message);
bool DrawStatusImage(const DRAWITEMSTRUCT* item);
void InstallListBoxClicks(HWND list);
void RemoveTrayIconsOf(int window);
// Runs one message the way the program's loop does: keys through the active window's
// shortcut table and the focus movement first, the rest translated and dispatched.
void RouteMessage(const MSG& message);

}  // namespace gui::win32
