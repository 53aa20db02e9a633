// The status bar of a window: fields by their right edges, texts, program-drawn images and
// the background colour (theming is switched off for the bar, or Wine's theme paints over
// the colour).
#include <windows.h>
#include <commctrl.h>
#include <uxtheme.h>

#include "gui/win32/backend_state.h"

namespace gui::win32 {

namespace {

// Keeps one status bar for each window number and lets a field show either a text or an icon.
// CreateStatusBar makes the control and its record, and the setters reach both through the window
// number. For an image the control is only given the icon handle; when the field has to be
// painted, DrawStatusImage gets that handle back and draws it.
constexpr int kStatusBarId = 0x7F00;

}  // namespace

// `showsImage` has one entry for each field, so its size is the number of fields. Null means no
// bar or no such field, and a result that isn't null makes `field` a valid index.
StatusBarRecord* FindStatusBar(int window, int field) {
    auto& bars = State().statusBars;
    auto found = bars.find(window);
    if (found == bars.end() || field < 0 ||
        field >= static_cast<int>(found->second.showsImage.size()))
        return nullptr;
    return &found->second;
}

// Status-bar fields showing an image are owner-drawn; the item data is the icon.
bool DrawStatusImage(const DRAWITEMSTRUCT* item) {
    // False leaves the item to other owner-drawn controls; true says it belonged to the status
    // bar, even with no icon to draw.
    if (!item || item->CtlID != kStatusBarId) return false;
    HICON icon = reinterpret_cast<HICON>(item->itemData);
    if (!icon) return true;
    // Centres the 16-pixel icon: in a field from 2 to 22 it starts at 2 + (20 - 16) / 2 = 4.
    const int top = item->rcItem.top + (item->rcItem.bottom - item->rcItem.top - 16) / 2;
    DrawIconEx(item->hDC, item->rcItem.left + 1, top, icon, 16, 16, 0, nullptr, DI_NORMAL);
    return true;
}

}  // namespace gui::win32

namespace gui {

using namespace win32;

// `rightEdges` must hold `count` values. An earlier bar of the window is destroyed first, so a
// window never has two.
bool CreateStatusBar(int window, const int* rightEdges, int count, int minHeight) {
    HWND parent = WindowHwnd(window);
    if (!parent || count <= 0) return false;
    if (auto old = State().statusBars.find(window); old != State().statusBars.end()) {
        DestroyWindow(old->second.hwnd);
        State().statusBars.erase(old);
    }
    HWND bar = CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(kStatusBarId)),
                               State().instance, nullptr);
    if (!bar) return false;
    SetWindowTheme(bar, L" ", L" ");
    SendMessageA(bar, SB_SETPARTS, static_cast<WPARAM>(count),
                 reinterpret_cast<LPARAM>(rightEdges));
    SendMessageA(bar, SB_SETMINHEIGHT, static_cast<WPARAM>(minHeight), 0);
    // The bar is created with no size; on WM_SIZE it fits itself to its parent, and the new
    // minimum height takes effect only then.
    SendMessageA(bar, WM_SIZE, 0, 0);
    StatusBarRecord& record = State().statusBars[window];
    record.hwnd = bar;
    record.showsImage.assign(static_cast<std::size_t>(count), false);
    return true;
}

void SetStatusText(int window, int field, const std::string& text) {
    StatusBarRecord* bar = FindStatusBar(window, field);
    if (!bar) return;
    bar->showsImage[static_cast<std::size_t>(field)] = false;
    SendMessageA(bar->hwnd, SB_SETTEXTA, static_cast<WPARAM>(field),
                 reinterpret_cast<LPARAM>(text.c_str()));
}

void SetStatusImage(int window, int field, int image) {
    StatusBarRecord* bar = FindStatusBar(window, field);
    auto icon = State().images.find(image);
    if (!bar || icon == State().images.end()) return;
    bar->showsImage[static_cast<std::size_t>(field)] = true;
    // SBT_OWNERDRAW makes the control hand the icon back as item data instead of reading it as a
    // text. It is the handle in `images`, not a copy, so the icon has to live as long as the field
    // shows it.
    SendMessageA(bar->hwnd, SB_SETTEXTA, static_cast<WPARAM>(field) | SBT_OWNERDRAW,
                 reinterpret_cast<LPARAM>(icon->second));
}

void SetStatusBackground(int window, std::uint32_t colour) {
    auto found = State().statusBars.find(window);
    if (found == State().statusBars.end()) return;
    SendMessageA(found->second.hwnd, SB_SETBKCOLOR, 0, static_cast<LPARAM>(colour));
    // Asks for a full repaint, background included, so that no area keeps the old colour.
    InvalidateRect(found->second.hwnd, nullptr, TRUE);
}

}  // namespace gui
