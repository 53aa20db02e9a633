// The headless driver's read-back (driver/driver.h): what a user would see, read from the
// backend's in-memory model.
#include "driver/driver.h"
#include "gui/headless/model.h"

namespace gui::driver {

using namespace gui::headless;

// Window numbers are looked up anew on each call, so a number whose window is gone answers like
// one that was never given out.
bool WindowExists(int window) {
    return WindowAt(window) != nullptr;
}

std::string WindowTitle(int window) {
    const Window* w = WindowAt(window);
    return w != nullptr ? w->title : std::string();
}

bool IsWindowVisible(int window) {
    const Window* w = WindowAt(window);
    return w != nullptr && w->visible;
}

// Hands back the stored number as it is. FocusedGadget looks the same number up through WindowAt
// and so answers 0 when no window stands behind it.
int ActiveWindow() {
    return State().activeWindow;
}

// An empty Rect stands for a missing window, so a test that must tell the two apart asks
// WindowExists first.
Rect WindowClientRect(int window) {
    const Window* w = WindowAt(window);
    return w != nullptr ? w->client : Rect{};
}

Rect WindowOuterRect(int window) {
    const Window* w = WindowAt(window);
    return w != nullptr ? w->outer : Rect{};
}

WindowHandle NativeWindowHandle(int window) {
    return HandleOf(window);
}

Rect GadgetRect(int gadget) {
    const Gadget* g = GadgetAt(gadget);
    return g != nullptr ? g->rect : Rect{};
}

int FocusedGadget() {
    const Window* w = WindowAt(State().activeWindow);
    return w != nullptr ? w->focus : 0;
}

// The && binds before the ?:, so the position is read only when the gadget exists and has a
// splitter; otherwise the answer is 0.
int SplitterPosition(int gadget) {
    const Gadget* g = GadgetAt(gadget);
    return g != nullptr && g->splitter ? g->splitter->position : 0;
}

int GridColumnCount(int gadget) {
    const ListData* list = ListAt(gadget);
    return list != nullptr ? static_cast<int>(list->headers.size()) : 0;
}

// ValidColumn is tested before `widths` is indexed; an unknown column answers 0, as a missing list
// does.
int GridColumnWidth(int gadget, int column) {
    const ListData* list = ListAt(gadget);
    return list != nullptr && ValidColumn(*list, column) ? list->widths[column] : 0;
}

std::int64_t GridCellColour(int gadget, int row, int column) {
    const ListData* list = ListAt(gadget);
    return list != nullptr ? list->colours.Get(row, column) : -1;
}

// The row is checked first, so one out of range answers false without the marks being consulted.
// The marks are reached through SyncedMarks, as in the two functions below, so that all three
// answer from the same state.
bool GridRowSelected(int gadget, int row) {
    ListData* list = ListAt(gadget);
    return list != nullptr && ValidRow(*list, row) && list->SyncedMarks().Marked(row);
}

// Focus and selection are separate: a row can have one without the other. The range check keeps a
// negative row from being compared with what Focus() holds when no row has the focus.
bool GridRowFocused(int gadget, int row) {
    ListData* list = ListAt(gadget);
    return list != nullptr && ValidRow(*list, row) && list->SyncedMarks().Focus() == row;
}

int GridAnchorRow(int gadget) {
    ListData* list = ListAt(gadget);
    return list != nullptr ? list->SyncedMarks().Anchor() : -1;
}

int GridTopRow(int gadget) {
    const ListData* list = ListAt(gadget);
    return list != nullptr ? list->topRow : 0;
}

// The text is returned as a copy, so a test can keep it while the program goes on changing the
// field.
std::string StatusText(int window, int field) {
    const StatusField* f = FieldAt(window, field);
    return f != nullptr ? f->text : std::string();
}

bool StatusShowsImage(int window, int field) {
    const StatusField* f = FieldAt(window, field);
    return f != nullptr && f->showsImage;
}

std::string BalloonTipText(int gadget) {
    const Gadget* g = GadgetAt(gadget);
    return g != nullptr ? g->tip : std::string();
}

bool TrayIconExists(int icon) {
    return State().trayIcons.count(icon) != 0;
}

std::string TrayTooltip(int icon) {
    auto it = State().trayIcons.find(icon);
    return it != State().trayIcons.end() ? it->second.tooltip : std::string();
}

}  // namespace gui::driver
