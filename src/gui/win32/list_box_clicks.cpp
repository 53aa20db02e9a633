// The release click of list boxes: a left press inside the list without Shift or Ctrl
// that is released without dragging reports a LeftClick (beside the selection change the
// press itself reports); dragging beyond the system's drag distance reports a drag start
// instead.
#include <windows.h>
#include <commctrl.h>

#include <cstdlib>

#include "gui/event_queue.h"
#include "gui/win32/backend_state.h"

namespace gui::win32 {

namespace {

LRESULT CALLBACK ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR) {
    const int gadget = GadgetNumberOf(hwnd);
    GadgetRecord* record = FindGadget(gadget);
    if (record && record->hwnd == hwnd) {
        ListBoxClick& click = record->click;
        const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        switch (message) {
            case WM_LBUTTONDOWN:
                click.pressed = !(wParam & (MK_SHIFT | MK_CONTROL));
                click.dragged = false;
                click.at = at;
                break;
            case WM_MOUSEMOVE:
                if (click.pressed && !click.dragged && (wParam & MK_LBUTTON) &&
                    (std::abs(at.x - click.at.x) > GetSystemMetrics(SM_CXDRAG) ||
                     std::abs(at.y - click.at.y) > GetSystemMetrics(SM_CYDRAG))) {
                    click.dragged = true;
                    ProgramEvents().Push(Event{GadgetEvent, record->window, gadget, DragStarted});
                }
                break;
            case WM_LBUTTONUP:
                if (click.pressed && !click.dragged)
                    ProgramEvents().Push(Event{GadgetEvent, record->window, gadget, LeftClick});
                click.pressed = false;
                break;
            case WM_NCDESTROY:
                RemoveWindowSubclass(hwnd, ListBoxProc, 0);
                break;
        }
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace

void InstallListBoxClicks(HWND list) {
    SetWindowSubclass(list, ListBoxProc, 0, 0);
}

}  // namespace gui::win32
