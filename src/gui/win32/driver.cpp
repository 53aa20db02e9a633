// The test driver on the real controls: input goes in as the messages the system would
// deliver (posted keys, button clicks, mouse presses on list items, the shell's tray
// callback), so it reaches the program through its own loop. Key messages carry their
// modifiers in reserved lParam bits that the message bridge reads, because the system's
// keyboard state does not follow posted messages.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstring>

#include "gui/win32/backend_state.h"

namespace gui::driver {

using namespace gui::win32;

namespace {

HWND GadgetHwnd(int gadget) {
    GadgetRecord* record = FindGadget(gadget);
    return record ? record->hwnd : nullptr;
}

// x goes into the low 16 bits and y into the high 16, as mouse messages carry them: (5, 40)
// becomes 0x00280005.
LPARAM MousePoint(int x, int y) {
    return MAKELPARAM(x, y);
}

// A press and release of the left button at a point of the control.
void PostClick(HWND hwnd, int x, int y, WPARAM keys) {
    PostMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON | keys, MousePoint(x, y));
    // The release leaves out MK_LBUTTON because the button is no longer down by then; `keys` holds
    // the Shift and Control flags for both messages.
    PostMessageA(hwnd, WM_LBUTTONUP, keys, MousePoint(x, y));
}

// The centre of a list-box entry, scrolled into view first as a user would.
bool ListItemPoint(HWND list, int index, POINT& point) {
    if (index < 0 || index >= static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0))) return false;
    RECT item{};
    RECT client{};
    GetClientRect(list, &client);
    SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    // The rectangle is in client coordinates, so an entry above the view has a negative top. One
    // that is only partly visible is scrolled as well.
    if (item.top < 0 || item.bottom > client.bottom) {
        SendMessageA(list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
        // Scrolling moved the entry, so the rectangle read before no longer fits.
        SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(&item));
    }
    // Halfway down the entry but near its left edge: an entry from (0, 32) to (200, 48) gives (5,
    // 40). One only 6 wide gives x = 3, which keeps the point inside.
    point =
        POINT{std::min(item.left + 5, (item.left + item.right) / 2), (item.top + item.bottom) / 2};
    return true;
}

// A message-only window, created on first use and kept in the shared state through the reference,
// so that the clipboard can be opened under a window that is none of the program's own.
HWND EnsureClipboardHolder() {
    HWND& holder = State().clipboardHolder;
    if (!holder)
        holder = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 State().instance, nullptr);
    return holder;
}

}  // namespace

// The button plays the click through when the posted message is dispatched and then notifies its
// parent, so the event appears only after the program's loop has run.
void Click(int gadget) {
    if (HWND hwnd = GadgetHwnd(gadget)) PostMessageA(hwnd, BM_CLICK, 0, 0);
}

// Combo boxes go through ChooseEntry and list boxes get a real mouse click. Other kinds, and
// list-box indices out of range, do nothing.
void SelectItem(int gadget, int index) {
    GadgetRecord* record = FindGadget(gadget);
    if (record && record->kind == GadgetKind::Combo) {
        ChooseEntry(gadget, index);
        return;
    }
    POINT point{};
    if (record && record->kind == GadgetKind::ListBox && ListItemPoint(record->hwnd, index, point))
        PostClick(record->hwnd, point.x, point.y, 0);
}

void DoubleClickItem(int gadget, int index) {
    GadgetRecord* record = FindGadget(gadget);
    POINT point{};
    if (!record || record->kind != GadgetKind::ListBox ||
        !ListItemPoint(record->hwnd, index, point))
        return;
    // A double click reaches a window as press, release, double-click, release, so an ordinary
    // click comes first and the second press is replaced by WM_LBUTTONDBLCLK.
    PostClick(record->hwnd, point.x, point.y, 0);
    PostMessageA(record->hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MousePoint(point.x, point.y));
    PostMessageA(record->hwnd, WM_LBUTTONUP, 0, MousePoint(point.x, point.y));
}

void ChooseEntry(int gadget, int index) {
    GadgetRecord* record = FindGadget(gadget);
    if (!record || record->kind != GadgetKind::Combo) return;
    SendMessageA(record->hwnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // CB_SETCURSEL does not notify the parent, so the notification a user's choice would cause is
    // posted by hand. HandleCommand finds the code in the high word and the control in lParam. An
    // index of -1 clears the selection and is notified too.
    PostMessageA(GetParent(record->hwnd), WM_COMMAND,
                 MAKEWPARAM(GetDlgCtrlID(record->hwnd), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(record->hwnd));
}

// Replaces the whole text in one step instead of typing characters. The message is sent, not
// posted, so it has been processed on return.
void TypeText(int gadget, const std::string& text) {
    if (HWND hwnd = GadgetHwnd(gadget))
        SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void PressKey(int key, int modifiers) {
    HWND active = WindowHwnd(ActiveWindow());
    HWND focus = GetFocus();
    // The key goes to the focused control only if that lies in the active window, otherwise to the
    // window itself. With no active window nothing is posted.
    HWND target = focus && active && (focus == active || IsChild(active, focus)) ? focus : active;
    if (!target) return;
    const bool alt = (modifiers & ModAlt) != 0;
    const UINT scan = MapVirtualKeyA(static_cast<UINT>(key), MAPVK_VK_TO_VSC);
    // Bits 0 to 15 are the repeat count, 16 to 23 the scan code, and bit 29 says that Alt is down:
    // scan code 0x1E gives 0x001E0001 before the marker and the modifiers are added.
    const LPARAM base = 1 | static_cast<LPARAM>(scan & 0xFF) << 16 | kDriverKeyMarker |
                        static_cast<LPARAM>(modifiers & 7) << kDriverModifierShift |
                        (alt ? LPARAM(1) << 29 : 0);
    // Windows delivers keys pressed with Alt as WM_SYSKEYDOWN and WM_SYSKEYUP, so the message has
    // to agree with bit 29.
    PostMessageA(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, static_cast<WPARAM>(key), base);
    // Bits 30 and 31 mark a key that was down and is now going up. The shift to bit 31 is done
    // unsigned because LPARAM is signed and only 32 bits wide in a 32-bit build.
    PostMessageA(target, alt ? WM_SYSKEYUP : WM_KEYUP, static_cast<WPARAM>(key),
                 base | LPARAM(1) << 30 | static_cast<LPARAM>(1u << 31));
}

void ClickGridRow(int gadget, int row, int modifiers) {
    GadgetRecord* record = FindGadget(gadget);
    if (!record || (record->kind != GadgetKind::Grid && record->kind != GadgetKind::CheckList) ||
        row < 0 || row >= GridRowCount(gadget))
        return;
    FlushGridCounts();
    // The row must be scrolled into view before its rectangle is read, as the click is placed in
    // client coordinates. FALSE asks for the entire row, not just a part.
    SendMessageA(record->hwnd, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
    RECT item{};
    // The `left` field doubles as input: it names the part of the row whose rectangle is wanted,
    // and the control overwrites it with the coordinate.
    item.left = LVIR_LABEL;
    SendMessageA(record->hwnd, LVM_GETITEMRECT, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&item));
    WPARAM keys = 0;
    if (modifiers & ModShift) keys |= MK_SHIFT;
    if (modifiers & ModControl) keys |= MK_CONTROL;
    // The label begins to the right of a check box, so a click 4 pixels into it selects the row
    // without ticking it.
    PostClick(record->hwnd, item.left + 4, (item.top + item.bottom) / 2, keys);
}

// Sets the opposite mark directly through the grid functions; unlike the clicks above, no mouse
// message is posted.
void ToggleCheck(int gadget, int row) {
    GridSetChecked(gadget, row, !GridChecked(gadget, row));
}

void CloseBox(int window) {
    // This is the command the title bar's close button gives, so the window gets its WM_CLOSE by
    // the usual route.
    if (HWND hwnd = WindowHwnd(window)) PostMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void Activate(int window) {
    if (HWND hwnd = WindowHwnd(window)) {
        // The system may refuse to bring a window to the foreground for a background process;
        // SetActiveWindow then still makes it the active one of this thread.
        SetForegroundWindow(hwnd);
        SetActiveWindow(hwnd);
    }
}

void Minimise(int window) {
    if (HWND hwnd = WindowHwnd(window)) ShowWindow(hwnd, SW_MINIMIZE);
}

void TrayMouse(int icon, int subKind) {
    auto found = State().trayIcons.find(icon);
    if (found == State().trayIcons.end()) return;
    // Stays in place for a sub-kind that matches no case, so the callback then reports a mere
    // mouse move.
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
    // The icon's number in wParam and the mouse message in lParam, the form in which the shell
    // calls back.
    PostMessageA(found->second.owner, kTrayCallbackMessage, static_cast<WPARAM>(icon), mouse);
}

void DragSplitter(int gadget, int toPosition) {
    GadgetRecord* record = FindGadget(gadget);
    if (!record || !record->splitter) return;
    // The bar is grabbed in its middle and released at the same offset, so the pointer travels
    // exactly the distance the bar should. With a 7-pixel bar at 100 and a target of 140, the
    // press is at y = 103 and the release at 143.
    const int grab = record->splitter->position + record->splitter->bar / 2;
    const int target = toPosition + record->splitter->bar / 2;
    PostMessageA(record->hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MousePoint(5, grab));
    PostMessageA(record->hwnd, WM_MOUSEMOVE, MK_LBUTTON, MousePoint(5, target));
    PostMessageA(record->hwnd, WM_LBUTTONUP, 0, MousePoint(5, target));
}

void AnswerNextOpenDialog(const std::string& path) {
    State().openDialog.answer = path;
}
void AnswerNextSaveDialog(const std::string& path) {
    State().saveDialog.answer = path;
}
DialogSeen LastOpenDialog() {
    return State().openDialog.seen;
}
DialogSeen LastSaveDialog() {
    return State().saveDialog.seen;
}

// Empty when the clipboard cannot be opened or holds no text. The handle stays the clipboard's
// property, so it is unlocked but not freed, and the text is copied before the clipboard is
// closed.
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
    if (!OpenClipboard(EnsureClipboardHolder())) return;
    EmptyClipboard();
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1)) {
        if (void* bytes = GlobalLock(memory)) {
            // The extra byte copies the closing NUL, which CF_TEXT needs to mark the end of the
            // text.
            std::memcpy(bytes, text.c_str(), text.size() + 1);
            GlobalUnlock(memory);
        }
        // Once taken, the memory belongs to the system; only a refused block is still ours to
        // free.
        if (!SetClipboardData(CF_TEXT, memory)) GlobalFree(memory);
    }
    CloseClipboard();
}

// While it is held, opening the clipboard under another window fails, which makes SetClipboardText
// answer CannotOpen. Each hold needs its release from the same thread.
void HoldClipboard(bool hold) {
    if (hold)
        OpenClipboard(EnsureClipboardHolder());
    else
        CloseClipboard();
}

}  // namespace gui::driver

namespace gui::win32 {

void DestroyClipboardHolder() {
    HWND& holder = State().clipboardHolder;
    if (!holder) return;
    // A hold that was never released is ended here, before the window it was opened under
    // disappears.
    if (GetOpenClipboardWindow() == holder) CloseClipboard();
    DestroyWindow(holder);
    // Cleared so that a second call does nothing and a later use creates a new window.
    holder = nullptr;
}

}  // namespace gui::win32
