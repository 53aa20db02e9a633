// The tray icon through Shell_NotifyIconA with the original 88-byte record (on 32-bit
// Windows): added with its callback message and icon, then given its tooltip.
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "gui/win32/backend_state.h"

namespace gui::win32 {

namespace {

// Adds and removes notification-area icons and keeps State().trayIcons in step with them. The
// owner window and icon number in the record identify an icon to the shell, so the stored
// TrayRecord keeps the owner for the later delete. Adding under a number in use first removes the
// old icon, and RemoveTrayIconsOf clears a whole window through RemoveTrayIcon.
NOTIFYICONDATAA TrayRecordFor(HWND owner, int icon) {
    NOTIFYICONDATAA data{};
    data.cbSize = NOTIFYICONDATAA_V1_SIZE;
    data.hWnd = owner;
    data.uID = static_cast<UINT>(icon);
    return data;
}

}  // namespace

// Collects the numbers before removing, because RemoveTrayIcon erases from the map and would
// invalidate the iterator of a loop over it.
void RemoveTrayIconsOf(int window) {
    std::vector<int> owned;
    for (const auto& [icon, record] : State().trayIcons)
        if (record.window == window) owned.push_back(icon);
    for (int icon : owned) RemoveTrayIcon(icon);
}

}  // namespace gui::win32

namespace gui {

using namespace win32;

bool AddTrayIcon(int window, int icon, int image, const std::string& tooltip) {
    HWND owner = WindowHwnd(window);
    auto picture = State().images.find(image);
    if (!owner || picture == State().images.end()) return false;
    RemoveTrayIcon(icon);
    NOTIFYICONDATAA data = TrayRecordFor(owner, icon);
    data.uFlags = NIF_MESSAGE | NIF_ICON;
    data.uCallbackMessage = kTrayCallbackMessage;
    data.hIcon = picture->second;
    if (!Shell_NotifyIconA(NIM_ADD, &data)) return false;
    NOTIFYICONDATAA tip = TrayRecordFor(owner, icon);
    tip.uFlags = NIF_TIP;
    // The tip field of the V1 record has 64 bytes, one of them for the closing zero: a 70-byte
    // tooltip is cut to 63 and the zero goes to szTip[63].
    const std::size_t length = std::min(tooltip.size(), std::size_t{63});
    std::memcpy(tip.szTip, tooltip.data(), length);
    tip.szTip[length] = 0;
    Shell_NotifyIconA(NIM_MODIFY, &tip);
    State().trayIcons[icon] = TrayRecord{window, owner, tooltip.substr(0, length)};
    return true;
}

void RemoveTrayIcon(int icon) {
    auto& icons = State().trayIcons;
    auto found = icons.find(icon);
    if (found == icons.end()) return;
    NOTIFYICONDATAA data = TrayRecordFor(found->second.owner, icon);
    Shell_NotifyIconA(NIM_DELETE, &data);
    icons.erase(found);
}

}  // namespace gui
