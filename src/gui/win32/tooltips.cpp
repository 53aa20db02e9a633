// Balloon tooltips: one tooltip window per gadget, owned by the gadget's window, topmost,
// subclassing the gadget so it follows the mouse by itself.
#include <windows.h>
#include <commctrl.h>

#include "gui/win32/backend_state.h"

namespace gui {

using namespace win32;

// Gives a gadget a balloon tooltip by finishing a new tooltip window before the one in the
// gadget's record is touched. The tool is registered by the gadget's own window handle and
// subclassed, so no mouse messages need relaying. An unknown window or gadget, or a failed
// creation or registration, returns false and leaves the earlier tooltip in place.
bool AttachBalloonTip(int window, int gadget, const std::string& text, std::uint32_t textColour,
                      std::uint32_t backColour, int maxWidth) {
    HWND owner = WindowHwnd(window);
    GadgetRecord* record = FindGadget(gadget);
    if (!owner || !record) return false;
    HWND tip = CreateWindowExA(0, TOOLTIPS_CLASSA, "", WS_POPUP | TTS_BALLOON | TTS_NOPREFIX, 0, 0,
                               0, 0, owner, nullptr, State().instance, nullptr);
    if (!tip) return false;
    SetWindowPos(tip, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessageA(tip, TTM_SETTIPTEXTCOLOR, textColour, 0);
    SendMessageA(tip, TTM_SETTIPBKCOLOR, backColour, 0);
    // Setting a maximum width is what makes the control wrap long text onto several lines.
    SendMessageA(tip, TTM_SETMAXTIPWIDTH, 0, maxWidth);
    TTTOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = owner;
    tool.uId = reinterpret_cast<UINT_PTR>(record->hwnd);
    tool.lpszText = const_cast<char*>(text.c_str());
    if (!SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool))) {
        // No record holds the new tip yet, so it must be destroyed here.
        DestroyWindow(tip);
        return false;
    }
    SendMessageA(tip, TTM_UPDATE, 0, 0);
    if (record->tooltip) DestroyWindow(record->tooltip);
    record->tooltip = tip;
    record->tooltipText = text;
    return true;
}

}  // namespace gui
