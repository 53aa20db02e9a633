// The test driver on the real controls: input goes in as the messages the system would
// deliver (button clicks, mouse presses on list items and check boxes, key messages, the
// shell's tray callback), posted so that it reaches the program through its own loop.
// What depends on the moment the program takes the input (which window is in front, which
// gadget has the focus) goes through the driver's own window (driver_window.cpp).
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstring>

#include "driver/win32/driver_state.h"
#include "driver/win32/driver_window.h"
#include "gui/event_queue.h"

namespace gui::driver {

using namespace gui::win32;

namespace {

// Narrows a lookup to the two kinds built on a list view. The helpers below send LVM_ messages to
// the result, which mean nothing to other controls, so any other kind answers null.
GadgetRecord* ListGadget(int gadget) {
    GadgetRecord* record = FindGadget(gadget);
    return record && (record->kind == GadgetKind::Grid || record->kind == GadgetKind::CheckList)
               ? record
               : nullptr;
}

// Mouse messages carry client coordinates as two 16-bit halves, x low and y high: (12, 40) becomes
// 0x0028000C.
LPARAM MousePoint(int x, int y) {
    return MAKELPARAM(x, y);
}

// A press and release of the left button at a point of the control.
void PostClick(HWND hwnd, int x, int y, WPARAM keys) {
    // The press names the left button among the keys held and the release does not, since the
    // button is already up by then.
    PostMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON | keys, MousePoint(x, y));
    PostMessageA(hwnd, WM_LBUTTONUP, keys, MousePoint(x, y));
}

// The centre of a list-box entry, scrolled into view first as a user would.
bool ListItemPoint(HWND list, int index, POINT& point) {
    // A failed LB_GETCOUNT gives -1, which this test also turns away for every index.
    if (index < 0 || index >= static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0))) return false;
    RECT item{};
    RECT client{};
    GetClientRect(list, &client);
    SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    // An entry above the visible part has a negative top. Scrolling moves the entry, so its
    // rectangle has to be asked for again.
    if (item.top < 0 || item.bottom > client.bottom) {
        SendMessageA(list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
        SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(&item));
    }
    // Five pixels in from the left, or the middle if the entry is narrower than that: a width of
    // 100 gives 5, a width of 6 gives 3.
    point =
        POINT{std::min(item.left + 5, (item.left + item.right) / 2), (item.top + item.bottom) / 2};
    return true;
}

// A row of a list view scrolled into view; `part` is LVIR_LABEL or LVIR_BOUNDS.
RECT ListRowRect(GadgetRecord& record, int row, int part) {
    // Comes before the control is asked anything, so that scrolling and measuring see the rows
    // after any changes held back.
    FlushGridChanges();
    // FALSE refuses a partly visible row: it is scrolled until the whole of it shows.
    SendMessageA(record.hwnd, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
    RECT item{};
    // The message reads the wanted part from `left` and then overwrites the rectangle, so this
    // must be set before each request.
    item.left = part;
    SendMessageA(record.hwnd, LVM_GETITEMRECT, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&item));
    return item;
}

// A point on a row of a list (a little into its first cell), or, for a row past the last one,
// in the empty space below the rows, the last row scrolled into view.
bool ListRowPoint(int gadget, int row, POINT& point) {
    GadgetRecord* record = ListGadget(gadget);
    if (!record) return false;
    const int rows = GridRowCount(gadget);
    if (row >= 0 && row < rows) {
        const RECT item = ListRowRect(*record, row, LVIR_LABEL);
        point = POINT{item.left + 4, (item.top + item.bottom) / 2};
        return true;
    }
    // Reached by a row past the end and by a negative one. The point lies half a row below the
    // last: a last row from 100 to 118 gives y 127. A list without rows uses an assumed height of
    // 20 and gives (4, 30).
    const RECT last = rows > 0 ? ListRowRect(*record, rows - 1, LVIR_LABEL) : RECT{0, 0, 0, 20};
    point = POINT{last.left + 4, last.bottom + (last.bottom - last.top) / 2};
    return true;
}

// Mouse messages have flags for Shift and Control but none for Alt, so ModAlt adds nothing here.
WPARAM MouseKeys(int modifiers) {
    WPARAM keys = 0;
    if (modifiers & ModShift) keys |= MK_SHIFT;
    if (modifiers & ModControl) keys |= MK_CONTROL;
    return keys;
}

// Created on first use and kept in the driver's state until ReleaseDriver destroys it, which is
// why the seam is installed first. If creation fails the handle stays null and the next call tries
// again.
HWND EnsureClipboardHolder() {
    InstallDriverSeam();
    HWND& holder = Driver().clipboardHolder;
    if (!holder)
        holder = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 State().instance, nullptr);
    return holder;
}

}  // namespace

void Click(int gadget) {
    PostDriverAction(DriverAction::Click, gadget);
}

// A combo box goes to ChooseEntry, which posts its own Press. For a list box the Press is queued
// ahead of the mouse messages, so the window is in front when they arrive; the point itself is
// measured now, not when the click is taken.
void SelectItem(int gadget, int index) {
    GadgetRecord* record = FindGadget(gadget);
    if (record && record->kind == GadgetKind::Combo) {
        ChooseEntry(gadget, index);
        return;
    }
    POINT point{};
    if (!record || record->kind != GadgetKind::ListBox) return;
    PostDriverAction(DriverAction::Press, gadget);
    if (ListItemPoint(record->hwnd, index, point)) PostClick(record->hwnd, point.x, point.y, 0);
}

void DoubleClickItem(int gadget, int index) {
    GadgetRecord* record = FindGadget(gadget);
    POINT point{};
    if (!record || record->kind != GadgetKind::ListBox) return;
    PostDriverAction(DriverAction::Press, gadget);
    if (!ListItemPoint(record->hwnd, index, point)) return;
    PostMessageA(record->hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MousePoint(point.x, point.y));
    PostMessageA(record->hwnd, WM_LBUTTONUP, 0, MousePoint(point.x, point.y));
}

// The index travels in the high 16 bits of wParam and is read back as a short: -1 survives, but a
// value outside -32768 to 32767 would not.
void ChooseEntry(int gadget, int index) {
    GadgetRecord* record = FindGadget(gadget);
    if (!record || record->kind != GadgetKind::Combo) return;
    PostDriverAction(DriverAction::Press, gadget);
    PostDriverAction(DriverAction::Choose, gadget, index);
}

// Each queued text belongs to one Type action, which takes the front one even if it then cannot
// use it. An unknown gadget must therefore return before either is queued, or later texts would
// reach the wrong gadget.
void TypeText(int gadget, const std::string& text) {
    if (!FindGadget(gadget)) return;
    Driver().typedTexts.push_back(text);
    PostDriverAction(DriverAction::Press, gadget);
    PostDriverAction(DriverAction::Type, gadget);
}

// The key takes the slot that carries a gadget number in other actions. Its target is the gadget
// focused when the message is handled, so a Press queued earlier decides where it goes.
void PressKey(int key, int modifiers) {
    PostDriverAction(DriverAction::Key, key, modifiers);
}

void ClickGridRow(int gadget, int row, int modifiers) {
    POINT at{};
    if (!ListRowPoint(gadget, row, at)) return;
    PostDriverAction(DriverAction::Press, gadget);
    // The lookup needs no null check because ListRowPoint has just succeeded for the same gadget.
    PostClick(FindGadget(gadget)->hwnd, at.x, at.y, MouseKeys(modifiers));
}

void RightClickGridRow(int gadget, int row, int modifiers) {
    POINT at{};
    if (!ListRowPoint(gadget, row, at)) return;
    HWND hwnd = FindGadget(gadget)->hwnd;
    PostDriverAction(DriverAction::Press, gadget);
    PostMessageA(hwnd, WM_RBUTTONDOWN, MK_RBUTTON | MouseKeys(modifiers), MousePoint(at.x, at.y));
    PostMessageA(hwnd, WM_RBUTTONUP, MouseKeys(modifiers), MousePoint(at.x, at.y));
}

void DoubleClickGridRow(int gadget, int row) {
    POINT at{};
    if (!ListRowPoint(gadget, row, at)) return;
    HWND hwnd = FindGadget(gadget)->hwnd;
    PostMessageA(hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MousePoint(at.x, at.y));
    PostMessageA(hwnd, WM_LBUTTONUP, 0, MousePoint(at.x, at.y));
}

// The mouse moves in steps of a few pixels, each farther than a click may wander.
void DragGridRow(int gadget, int fromRow, int toRow) {
    POINT from{};
    POINT to{};
    if (!ListRowPoint(gadget, fromRow, from) || !ListRowPoint(gadget, toRow, to)) return;
    HWND hwnd = FindGadget(gadget)->hwnd;
    PostDriverAction(DriverAction::Press, gadget);
    PostMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MousePoint(from.x, from.y));
    constexpr int kSteps = 4;
    for (int step = 1; step <= kSteps; ++step) {
        // The moves are shifted right by twice the drag width, so even a drag onto the same row
        // travels far enough to count as one. From (10, 20) to (10, 100) with a drag width of 4,
        // they go to x 18 and y 40, 60, 80 and 100.
        const int x = from.x + (to.x - from.x) * step / kSteps + 2 * GetSystemMetrics(SM_CXDRAG);
        const int y = from.y + (to.y - from.y) * step / kSteps;
        PostMessageA(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MousePoint(x, y));
    }
    // Takes back the sideways shift, so the release happens exactly on the target point.
    PostMessageA(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MousePoint(to.x, to.y));
    PostMessageA(hwnd, WM_LBUTTONUP, 0, MousePoint(to.x, to.y));
}

// A click on the check box, which sits at the left end of the row.
void ToggleCheck(int gadget, int row) {
    // Stricter than ListRowPoint: a row past the end has no check box, so it is refused instead of
    // becoming a click on empty space.
    GadgetRecord* record = ListGadget(gadget);
    if (!record || record->kind != GadgetKind::CheckList || row < 0 || row >= GridRowCount(gadget))
        return;
    PostDriverAction(DriverAction::Press, gadget);
    const RECT item = ListRowRect(*record, row, LVIR_BOUNDS);
    LVHITTESTINFO hit{};
    hit.pt = POINT{item.left, (item.top + item.bottom) / 2};
    // Walks right a pixel at a time until the control itself reports the check box, so no icon
    // size or indent is assumed. If it starts at x 4, the click below lands at 6, just inside its
    // edge.
    for (; hit.pt.x < item.right; ++hit.pt.x) {
        SendMessageA(record->hwnd, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
        if (hit.flags & LVHT_ONITEMSTATEICON) break;
    }
    PostClick(record->hwnd, hit.pt.x + 2, hit.pt.y, 0);
}

// Posted without looking at the window; whether it is on the screen is decided when the message is
// taken, so input queued earlier can still show or hide it.
void CloseBox(int window) {
    PostDriverAction(DriverAction::Close, window);
}
void Activate(int window) {
    PostDriverAction(DriverAction::Activate, window);
}
void Minimise(int window) {
    PostDriverAction(DriverAction::Minimise, window);
}

void TrayMouse(int icon, int subKind) {
    auto found = State().trayIcons.find(icon);
    if (found == State().trayIcons.end()) return;
    // Stands for any `subKind` not listed below: the program then sees plain movement over the
    // icon.
    UINT mouse = WM_MOUSEMOVE;
    switch (subKind) {
        case LeftClick:
            mouse = WM_LBUTTONDOWN;
            break;
        case RightClick:
            mouse = WM_RBUTTONDOWN;
            break;
        case LeftDoubleClick:
            mouse = WM_LBUTTONDBLCLK;
            break;
        case RightDoubleClick:
            mouse = WM_RBUTTONDBLCLK;
            break;
    }
    // The shell's form of the callback: the icon's number in wParam and the mouse message in
    // lParam, sent to the window that owns the icon.
    PostMessageA(found->second.owner, kTrayCallbackMessage, static_cast<WPARAM>(icon), mouse);
}

void DragSplitter(int gadget, int toPosition) {
    GadgetRecord* record = FindGadget(gadget);
    if (!record || !record->splitter) return;
    // The bar is gripped at its middle and dropped with the same offset, so the pointer travels
    // exactly the wanted distance: position 100 with a bar of 6 is gripped at 103, and a target of
    // 150 is dropped at 153.
    const int grab = record->splitter->position + record->splitter->bar / 2;
    const int target = toPosition + record->splitter->bar / 2;
    PostMessageA(record->hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MousePoint(5, grab));
    PostMessageA(record->hwnd, WM_MOUSEMOVE, MK_LBUTTON, MousePoint(5, target));
    PostMessageA(record->hwnd, WM_LBUTTONUP, 0, MousePoint(5, target));
}

void QueueInputWhen(std::function<bool()> ready, std::function<void()> input) {
    QueueDriverInputWhen(std::move(ready), std::move(input));
}

// Answers are used in the order queued, one per dialog. The seam must be in place before the
// program opens the dialog, or the queue would not be asked.
void AnswerNextOpenDialog(const std::string& path) {
    InstallDriverSeam();
    Driver().openDialog.answers.push_back(path);
}
void AnswerNextSaveDialog(const std::string& path) {
    InstallDriverSeam();
    Driver().saveDialog.answers.push_back(path);
}
// Changes only when a dialog takes a queued answer; one that finds the queue empty leaves the
// earlier record standing.
DialogSeen LastOpenDialog() {
    return Driver().openDialog.seen;
}
DialogSeen LastSaveDialog() {
    return Driver().saveDialog.seen;
}

// Also empty when another window has the clipboard open, as after HoldClipboard(true). The data
// handle stays the clipboard's property, so it is unlocked but not freed.
std::string ClipboardText() {
    if (!OpenClipboard(nullptr)) return {};
    std::string text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char* bytes = static_cast<const char*>(GlobalLock(data))) {
            text = bytes;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void SetClipboardFromOutside(const std::string& text) {
    // Opened for a real window because EmptyClipboard makes that window the owner; with a null
    // window, SetClipboardData would fail.
    if (!OpenClipboard(EnsureClipboardHolder())) return;
    EmptyClipboard();
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1)) {
        if (void* bytes = GlobalLock(memory)) {
            std::memcpy(bytes, text.c_str(), text.size() + 1);
            GlobalUnlock(memory);
        }
        // Once the call succeeds the system owns the memory; it is freed here only when the
        // clipboard did not take it.
        if (!SetClipboardData(CF_TEXT, memory)) GlobalFree(memory);
    }
    CloseClipboard();
}

// Holding means leaving the clipboard open, so attempts to open it for another window fail until
// the release. The release closes it only if the driver's own window is the one that has it open.
void HoldClipboard(bool hold) {
    if (hold)
        OpenClipboard(EnsureClipboardHolder());
    else if (GetOpenClipboardWindow() == Driver().clipboardHolder)
        CloseClipboard();
}

}  // namespace gui::driver
