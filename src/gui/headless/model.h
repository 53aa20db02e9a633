// The in-memory world of the headless gadget library: what a user of the real program
// would see (windows, gadgets, the tray, the clipboard) and the input that has been
// handed to it but not yet processed. One instance, like the one GUI thread it stands in
// for.
#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "gui/cell_colours.h"
#include "gui/grid_rows.h"
#include "gui/gui.h"
#include "gui/mark_input.h"
#include "gui/row_marks.h"

namespace gui::headless {

enum class GadgetKind { Frame, Label, Button, Combo, ListBox, Grid, CheckList, Splitter };

// Rows of a grid or check list, with their columns' headers and widths.
struct ListData {
    std::vector<std::string> headers;
    std::vector<int> widths;
    GridRows rows;
    // Whether each row is checked, up to the last row ever checked: rows beyond are not, so
    // appending a row costs nothing here.
    std::vector<bool> checked;
    bool Checked(int row) const {
        return static_cast<std::size_t>(row) < checked.size() && checked[row];
    }
    void SetChecked(int row, bool on) {
        if (static_cast<std::size_t>(row) >= checked.size()) checked.resize(row + 1);
        checked[row] = on;
    }
    // The marks, kept and changed by input as on every backend; their row count follows the
    // rows (SyncedMarks).
    RowMarks marks;
    MarkInput input;
    RowMarks& SyncedMarks() {
        marks.Grow(rows.Rows());
        return marks;
    }
    int topRow = 0;
    bool checkBoxes = false;
    std::uint32_t background = 0xFFFFFF;
    CellColours colours;
};

struct SplitterData {
    int upper = 0;
    int lower = 0;
    int bar = 7;
    int position = 0;
};

struct Gadget {
    int number = 0;
    int window = 0;
    long sequence = 0;  // creation order, which is the Tab order
    GadgetKind kind = GadgetKind::Frame;
    Rect rect;
    int font = 0;
    std::string text;  // label, button, editable combo's edit field
    Align align = Align::Left;
    ComboStyle comboStyle = ComboStyle::Editable;
    int droppedHeight = 0;
    std::vector<std::string> items;
    int selected = -1;
    std::unique_ptr<ListData> list;
    std::optional<SplitterData> splitter;
    int splitterParent = 0;
    std::string tip;
    bool FocusStop() const {
        return kind == GadgetKind::Button || kind == GadgetKind::Combo ||
               kind == GadgetKind::ListBox || kind == GadgetKind::Grid ||
               kind == GadgetKind::CheckList;
    }
};

struct StatusField {
    int rightEdge = 0;
    std::string text;
    bool showsImage = false;
    int image = -1;
};

struct Window {
    int number = 0;
    std::string title;
    Rect client;
    Rect outer;
    bool visible = false;
    bool minimised = false;
    int focus = 0;  // the gadget that gets the keys while the window is active
    bool hasStatusBar = false;
    int statusMinHeight = 0;
    std::uint32_t statusBackground = 0;
    std::vector<StatusField> fields;
};

struct Font {
    std::string face;
    int points = 0;
};

struct TrayIcon {
    int window = 0;
    int image = 0;
    std::string tooltip;
};

struct Model {
    std::map<int, Window> windows;
    std::map<int, Gadget> gadgets;  // gadget numbers are unique across windows
    // The gadget GadgetAt found last, so that a fill's call per row looks its grid up once;
    // forgotten whenever a gadget goes (EraseGadget), so it never outlives its gadget.
    int lastFoundNumber = 0;
    Gadget* lastFound = nullptr;
    std::vector<int> zOrder;  // most recently activated window first
    int activeWindow = 0;
    long nextSequence = 0;
    std::map<int, Font> fonts;
    std::map<int, int> images;  // image number -> its icon's width
    std::map<int, TrayIcon> trayIcons;
    bool trayAvailable = true;
    bool failNextWindow = false;
    std::exception_ptr gadgetTextFailure;  // thrown by the next GadgetText

    // Input handed over by the driver, processed one message per poll.
    std::deque<std::function<void()>> input;
    struct DelayedInput {
        long afterPolls;
        std::function<void()> action;
    };
    std::vector<DelayedInput> delayedInput;
    long polls = 0;
    bool stopKey = false;  // see TakeStopKey

    std::string clipboard;
    bool clipboardHeld = false;
    std::uint64_t clipboardMemoryLimit = UINT64_MAX;  // longest text whose memory can be had
    bool clipboardRefuses = false;                    // SetClipboardData fails
    std::deque<std::string> openAnswers, saveAnswers;
    // What the last file dialog of each kind was asked; none since ReleaseAll when empty.
    std::optional<OpenFileRequest> lastOpen;
    std::optional<SaveFileRequest> lastSave;
};

Model& State();

Window* WindowAt(int window);
Gadget* GadgetAt(int gadget);
// The grid or check list data of a gadget, or null.
ListData* ListAt(int gadget);
// The status-bar field of a window, or null.
StatusField* FieldAt(int window, int field);
bool ValidColumn(const ListData& list, int column);
bool ValidRow(const ListData& list, int row);
// The system's handle the window stands for, 0 when there is no such window.
WindowHandle HandleOf(int window);
// Removes the gadget's record (nothing more: see DestroyGadget); every gadget record leaves
// the model through here or ReleaseAll.
void EraseGadget(int gadget);

// Destroys the gadget (and nothing else), taking the focus from it.
void DestroyGadget(int gadget);
// Destroys the window, its gadgets, its shortcut table, its queued events and its tray
// icons; the next window in the activation order becomes active.
void DestroyWindow(int window);
// Makes the window the active one (front of the activation order).
void ActivateWindow(int window);
// The active window lost its place (hidden, minimised or gone): the most recently
// activated other window that is visible and not minimised takes over, else none.
void PassActivationOn(int window);
// Gives the keyboard focus to the gadget; its window becomes active.
void FocusGadget(int gadget);

// Puts one window message at the end of the pending input.
void QueueInput(std::function<void()> message);

// Rows the grid shows at once (for scrolling).
int VisibleRows(const Gadget& gadget);

}  // namespace gui::headless
