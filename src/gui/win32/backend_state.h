// The Win32 gadget library's own records: which window and gadget numbers stand for which
// system handles, and what each gadget keeps beside its control (the result grid's class,
// tooltip texts, status-bar fields, the tray icon). One instance for the program's one
// GUI thread.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gui/gui.h"

namespace gui::win32 {

enum class GadgetKind { Frame, Label, Button, Combo, ListBox, Grid, CheckList, Splitter };

// While an action pumps, the item count follows the store this long (milliseconds) after the
// rows were cleared, then after twice as long each time, up to the last interval.
constexpr DWORD kFirstBusyCountInterval = 250;
constexpr DWORD kLastBusyCountInterval = 4000;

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

class Grid;  // gui/win32/grid/grid.h
struct GridDeleter {
    void operator()(Grid* grid) const;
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
    std::unique_ptr<Grid, GridDeleter> grid;  // the result grid, which owns its control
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
// Brings every grid's control up to date with its records: the item count, the marks and
// focus changed by the program, and a repaint of what is visible when cell colours changed. Runs
// before the loop takes a message. `Busy` is for a look at the queue in the middle of an action,
// where the item count of a growing grid may lag behind; `All` when the program waits or asks.
enum class GridFlush { All, Busy };
void FlushGridChanges(GridFlush flush = GridFlush::All);
// The grid's class behind a gadget number, or nullptr.
Grid* FindGrid(int gadget);
bool HandleGridNotify(GadgetRecord& record, NMHDR* header, LRESULT& result);
bool DrawStatusImage(const DRAWITEMSTRUCT* item);
void InstallListBoxClicks(HWND list);
void RemoveTrayIconsOf(int window);
// Runs one message the way the program's loop does: keys through the active window's
// shortcut table and the focus movement first, the rest translated and dispatched.
void RouteMessage(const MSG& message);

}  // namespace gui::win32
