// Turns the notifications of the controls into program events. Both the windows and the
// splitter (which holds controls of its own) route their WM_COMMAND, WM_NOTIFY and
// WM_DRAWITEM messages through here.
#include <windows.h>
#include <commctrl.h>

#include "gui/event_queue.h"
#include "gui/win32/backend_state.h"

namespace gui::win32 {

namespace {

// The event is queued under the number of the window the gadget belongs to, taken from its record,
// so it comes out the same when the control sits inside a splitter.
void PushGadgetEvent(int gadget, const GadgetRecord& record, int subKind) {
    ProgramEvents().Push(Event{GadgetEvent, record.window, gadget, subKind});
}

bool HandleCommand(WPARAM wParam, LPARAM lParam) {
    HWND control = reinterpret_cast<HWND>(lParam);
    // Menus and accelerators send WM_COMMAND without a control handle; those are left to the
    // caller.
    if (!control) return false;
    int gadget = GadgetNumberOf(control);
    GadgetRecord* record = FindGadget(gadget);
    // GadgetNumberOf also finds a gadget from a part of its control, such as a combo box's edit
    // field. The comparison lets through only what the control itself reports.
    if (!record || record->hwnd != control) return false;
    const int code = HIWORD(wParam);
    switch (record->kind) {
        case GadgetKind::Button:
            if (code == BN_CLICKED) PushGadgetEvent(gadget, *record, LeftClick);
            // Codes that make no event still count as handled for these kinds.
            return true;
        case GadgetKind::ListBox:
            // The selection also changes by the arrow keys, so moving through the list with the
            // keyboard yields LeftClick too.
            if (code == LBN_SELCHANGE) PushGadgetEvent(gadget, *record, LeftClick);
            if (code == LBN_DBLCLK) PushGadgetEvent(gadget, *record, LeftDoubleClick);
            return true;
        case GadgetKind::Combo:
            // Picking an entry and typing in the edit field look alike to the program. Setting the
            // selection by message raises neither code.
            if (code == CBN_SELCHANGE || code == CBN_EDITCHANGE)
                PushGadgetEvent(gadget, *record, ContentChanged);
            return true;
        default:
            return false;
    }
}

bool HandleNotify(NMHDR* header, LRESULT& result) {
    int gadget = GadgetNumberOf(header->hwndFrom);
    GadgetRecord* record = FindGadget(gadget);
    if (!record || record->hwnd != header->hwndFrom) return false;
    // Other senders of notifications go back to the caller unhandled.
    if (record->kind != GadgetKind::Grid && record->kind != GadgetKind::CheckList) return false;
    switch (header->code) {
        case NM_CLICK:
            PushGadgetEvent(gadget, *record, LeftClick);
            return true;
        case NM_RCLICK:
            PushGadgetEvent(gadget, *record, RightClick);
            return true;
        case NM_DBLCLK:
            PushGadgetEvent(gadget, *record, LeftDoubleClick);
            return true;
        case NM_RDBLCLK:
            PushGadgetEvent(gadget, *record, RightDoubleClick);
            return true;
        default:
            // Whatever is not a click is passed on, for check-box lists as well as grids, and any
            // answer the control expects travels back through `result`.
            return HandleGridNotify(*record, header, result);
    }
}

}  // namespace

// False tells the calling window procedure that the message is still its own to deal with;
// `result` counts only when the answer is true.
bool HandleControlMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_COMMAND:
            if (HandleCommand(wParam, lParam)) {
                result = 0;
                return true;
            }
            return false;
        case WM_NOTIFY:
            return HandleNotify(reinterpret_cast<NMHDR*>(lParam), result);
        case WM_DRAWITEM:
            if (DrawStatusImage(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) {
                // TRUE is what a window returns for a WM_DRAWITEM it has processed.
                result = TRUE;
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace gui::win32
