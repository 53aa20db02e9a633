// The user's input on the grid: every click, drag and key that a list view would turn into a
// change of its selection is taken here, before the control sees it, and changes the grid's
// marks by the same rules (gui/mark_input.h). A frame dragged from empty space is not drawn. The
// control gets the rest (scrolling, the header, Left and Right), none of which selects anything.
// The clicks are reported as the control reports them (NM_CLICK and the like), as gadget events.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

#include "gui/event_queue.h"
#include "gui/win32/grid/grid.h"
#include "sys/sys.h"

namespace gui::win32 {

namespace {

bool IsKeyDown(int virtualKey) {
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

POINT PointOf(LPARAM point) {
    return POINT{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
}

}  // namespace

int Grid::RowAt(LPARAM point) const {
    LVHITTESTINFO hit{};
    hit.pt = PointOf(point);
    const int row =
        static_cast<int>(SendMessageA(Hwnd(), LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    return row >= 0 && row < RowCount() ? row : -1;
}

void Grid::FrameRows(POINT from, POINT to, int& first, int& last) const {
    first = 0;
    last = -1;
    RECT frame{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
               std::max(from.y, to.y)};
    RECT row0{};
    row0.left = LVIR_BOUNDS;
    if (RowCount() == 0 ||
        !SendMessageA(Hwnd(), LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row0)))
        return;
    const int height = row0.bottom - row0.top;
    if (height <= 0 || frame.left >= row0.right || frame.right <= row0.left ||
        frame.top >= frame.bottom)
        return;
    // Row r spans top + r * height to top + (r + 1) * height, its bottom edge outside it.
    const auto floorDiv = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    first = std::max(floorDiv(frame.top - row0.top, height), 0);
    last = std::min(floorDiv(frame.bottom - row0.top - 1, height), RowCount() - 1);
}

GridView Grid::View() const {
    GridView view;
    view.topRow = static_cast<int>(SendMessageA(Hwnd(), LVM_GETTOPINDEX, 0, 0));
    view.rowsPerPage = static_cast<int>(SendMessageA(Hwnd(), LVM_GETCOUNTPERPAGE, 0, 0));
    return view;
}

// Answers true when the input was the grid's: the control then never sees it.
bool Grid::HandleInput(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_LBUTTONUP:
        case WM_KEYDOWN:
        case WM_CHAR:
            break;
        case WM_MOUSEMOVE:
            if (leftDown_) break;
            return false;
        case WM_CAPTURECHANGED:
            if (dragged_) leftDown_ = false;
            return false;
        case WM_RBUTTONUP:  // the press did it all; no menu comes
            return true;
        default:
            return false;
    }
    const ShownMarks before = Shown();
    const auto report = [this](int subKind) {
        ProgramEvents().Push(Event{GadgetEvent, window_, gadget_, subKind});
    };
    int shown = -1;
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK: {
            if (GetFocus() != Hwnd()) ::SetFocus(Hwnd());
            const int row = RowAt(lParam);
            const bool shift = (wParam & MK_SHIFT) != 0;
            const bool ctrl = (wParam & MK_CONTROL) != 0;
            if (message == WM_LBUTTONDOWN) {
                shown = input_.LeftPress(ChangeMarks(), row, shift, ctrl);
                leftDown_ = true;
                dragged_ = false;
                pressedAt_ = PointOf(lParam);
            } else if (message == WM_LBUTTONDBLCLK) {
                report(LeftDoubleClick);  // the second press of a double-click marks nothing
            } else {
                shown = input_.RightPress(ChangeMarks(), row, shift, ctrl);
                report(message == WM_RBUTTONDOWN ? RightClick : RightDoubleClick);
            }
            break;
        }
        case WM_MOUSEMOVE: {
            if (!leftDown_ || !(wParam & MK_LBUTTON)) return false;
            const POINT at = PointOf(lParam);
            if (!dragged_) {
                dragged_ = std::abs(at.x - pressedAt_.x) > GetSystemMetrics(SM_CXDRAG) ||
                           std::abs(at.y - pressedAt_.y) > GetSystemMetrics(SM_CYDRAG);
                if (!dragged_) return true;
                // A frame dragged from empty space follows the mouse also outside the grid.
                if (RowAt(MAKELPARAM(pressedAt_.x, pressedAt_.y)) < 0) SetCapture(Hwnd());
            }
            int first = 0;
            int last = -1;
            FrameRows(pressedAt_, at, first, last);
            input_.LeftDrag(ChangeMarks(), first, last);
            break;
        }
        case WM_LBUTTONUP:
            if (!leftDown_) return true;
            leftDown_ = false;
            if (GetCapture() == Hwnd()) ReleaseCapture();
            input_.LeftRelease(ChangeMarks(), RowAt(lParam));
            report(LeftClick);
            break;
        case WM_KEYDOWN: {
            MarkKey key;
            if (!MarkKeyOf(static_cast<int>(wParam), key)) return false;
            shown =
                input_.Key(ChangeMarks(), key, IsKeyDown(VK_SHIFT), IsKeyDown(VK_CONTROL), View());
            break;
        }
        case WM_CHAR:
            if (wParam < ' ') return false;
            shown = input_.Character(
                ChangeMarks(), static_cast<char>(wParam), GetTickCount(),
                [this](int row) { return Cell(row, 0); }, sys::AnsiLowerTable());
            break;
        default:
            return false;
    }
    if (marksChanged_) {
        marksChanged_ = false;
        RepaintChanged(before);
    }
    EnsureVisible(shown);
    return true;
}

LRESULT CALLBACK Grid::InputProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR self) {
    if (reinterpret_cast<Grid*>(self)->HandleInput(message, wParam, lParam)) return 0;
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace gui::win32
