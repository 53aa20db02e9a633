// The splitter gadget: a window of its own holding two gadgets of the same window, one
// above the other, with a bar between them that the mouse drags.
#include <algorithm>

#include "gui/event_queue.h"
#include "gui/win32/gadgets_common.h"

namespace gui::win32 {

namespace {

// Turns mouse messages on the bar into a new split position and moves the two held gadgets to
// match. SplitterProc finds the record, and both a drag and SetSplitterPosition go through Place,
// which limits the position, and Layout, which moves the windows. The position is the top edge of
// the bar in client coordinates, and `grabOffset` is zero or more only during a drag. Until
// CreateSplitter has attached the SplitterData, messages that HandleControlMessage leaves go to
// the default procedure.
GadgetRecord* SplitterOf(HWND hwnd) {
    GadgetRecord* record = FindGadget(GadgetNumberOf(hwnd));
    return record && record->hwnd == hwnd && record->splitter ? record : nullptr;
}

int SplitterHeight(HWND hwnd) {
    RECT client{};
    GetClientRect(hwnd, &client);
    return client.bottom;
}

// The upper gadget gets the height `position`, the lower one what is left under the bar: at client
// height 207, position 100 and bar 7 it starts at 107 and is 100 high. Both are looked up by
// number each time, so one that no longer exists is skipped.
void Layout(const GadgetRecord& record) {
    const SplitterData& split = *record.splitter;
    RECT client{};
    GetClientRect(record.hwnd, &client);
    const int lowerTop = split.position + split.bar;
    if (GadgetRecord* upper = FindGadget(split.upper))
        MoveWindow(upper->hwnd, 0, 0, client.right, split.position, TRUE);
    if (GadgetRecord* lower = FindGadget(split.lower))
        MoveWindow(lower->hwnd, 0, lowerTop, client.right,
                   std::max(0, static_cast<int>(client.bottom) - lowerTop), TRUE);
    InvalidateRect(record.hwnd, nullptr, TRUE);
}

// Keeps the whole bar inside the window: at height 50 and bar 7, a position of 60 becomes 43. A
// window lower than its bar gives the limit 0, not a negative one, which std::clamp could not
// take.
void Place(GadgetRecord& record, int position) {
    SplitterData& split = *record.splitter;
    const int limit = std::max(0, SplitterHeight(record.hwnd) - split.bar);
    split.position = std::clamp(position, 0, limit);
    Layout(record);
}

bool OnBar(const SplitterData& split, int y) {
    return y >= split.position && y < split.position + split.bar;
}

void PaintBar(const GadgetRecord& record) {
    PAINTSTRUCT paint;
    // BeginPaint and EndPaint run even when no ridge is drawn, because they validate the window;
    // without them WM_PAINT would come again and again.
    HDC dc = BeginPaint(record.hwnd, &paint);
    const SplitterData& split = *record.splitter;
    if (split.separator) {
        RECT upper{};
        if (GadgetRecord* upperGadget = FindGadget(split.upper))
            GetWindowRect(upperGadget->hwnd, &upper);
        // Three pixels high, in the middle of the 7-pixel bar: at position 100 the bar covers rows
        // 100 to 106 and the ridge 102 to 104.
        RECT ridge{0, split.position + 2, upper.right - upper.left, split.position + 5};
        DrawFrameControl(dc, &ridge, DFC_BUTTON, DFCS_BUTTONPUSH);
    }
    EndPaint(record.hwnd, &paint);
}

}  // namespace

LRESULT CALLBACK SplitterProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (HandleControlMessage(hwnd, message, wParam, lParam, result)) return result;
    GadgetRecord* record = SplitterOf(hwnd);
    if (!record) return DefWindowProcA(hwnd, message, wParam, lParam);
    SplitterData& split = *record->splitter;
    // The cast keeps the sign. During a drag the mouse may be above the window, and 0xFFF6 has to
    // be read as -10, not 65526.
    const int y = static_cast<short>(HIWORD(lParam));
    switch (message) {
        case WM_PAINT:
            PaintBar(*record);
            return 0;
        case WM_SETCURSOR: {
            // WM_SETCURSOR carries no mouse position, so it is asked for here.
            POINT mouse{};
            GetCursorPos(&mouse);
            ScreenToClient(hwnd, &mouse);
            if (reinterpret_cast<HWND>(wParam) == hwnd && OnBar(split, mouse.y)) {
                SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_SIZENS)));
                return TRUE;
            }
            break;
        }
        case WM_LBUTTONDOWN:
            if (OnBar(split, y)) {
                // Remembers where on the bar it was taken hold of, so that it doesn't jump to the
                // pointer: pressed at 103 with the bar at 100, the offset is 3, and a move to 120
                // puts the bar at 117.
                split.grabOffset = y - split.position;
                // Without the capture the moves would go to the held gadgets as soon as the
                // pointer left the bar.
                SetCapture(hwnd);
            }
            return 0;
        case WM_MOUSEMOVE:
            if (split.grabOffset >= 0 && (wParam & MK_LBUTTON)) {
                const int before = split.position;
                Place(*record, y - split.grabOffset);
                // Compared after Place has limited the position, so pulling further against an end
                // reports nothing.
                if (split.position != before)
                    ProgramEvents().Push(
                        Event{GadgetEvent, record->window, GadgetNumberOf(hwnd), LeftClick});
            }
            return 0;
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
            if (split.grabOffset >= 0) {
                // Has to come before ReleaseCapture, which sends WM_CAPTURECHANGED to this
                // procedure; that nested call then finds the drag already over.
                split.grabOffset = -1;
                if (message == WM_LBUTTONUP) ReleaseCapture();
            }
            return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace gui::win32

namespace gui {

using namespace win32;

bool CreateSplitter(int window, int gadget, int x, int y, int width, int height, int upperGadget,
                    int lowerGadget, bool separator) {
    GadgetRecord* upper = FindGadget(upperGadget);
    GadgetRecord* lower = FindGadget(lowerGadget);
    if (!upper || !lower || upper->window != window || lower->window != window ||
        upperGadget == gadget || lowerGadget == gadget)
        return false;
    HWND hwnd = CreateGadgetControl(window, gadget, GadgetKind::Splitter, kSplitterClass,
                                    WS_CLIPCHILDREN | WS_GROUP, WS_EX_CONTROLPARENT, x, y, width,
                                    height, "");
    if (!hwnd) return false;
    // Creating the control may have removed gadgets, so the pointers from above can't be used any
    // more and both are looked up again.
    upper = FindGadget(upperGadget);
    lower = FindGadget(lowerGadget);
    if (!upper || !lower) {
        // They were held by the splitter this one replaces and went with it.
        DestroyGadget(gadget);
        return false;
    }
    GadgetRecord& record = *FindGadget(gadget);
    record.splitter = std::make_unique<SplitterData>();
    SplitterData& split = *record.splitter;
    split.upper = upperGadget;
    split.lower = lowerGadget;
    split.separator = separator;
    split.bar = separator ? 7 : 4;
    // From here on the positions of both gadgets count from the splitter's client area, as Layout
    // expects.
    SetParent(upper->hwnd, hwnd);
    SetParent(lower->hwnd, hwnd);
    // Starts in the middle: height 207 and bar 7 give 100. Place raises a negative result to 0.
    Place(record, (height - split.bar) / 2);
    return true;
}

// Limits the position as a drag does, but pushes no event.
void SetSplitterPosition(int gadget, int position) {
    GadgetRecord* record = FindGadget(gadget);
    if (record && record->splitter) Place(*record, position);
}

}  // namespace gui
