// The simple gadgets as system controls: group boxes, labels, push buttons, combo boxes
// and list boxes; their texts, fonts, focus and geometry, and the release of any gadget.
#include <windows.h>
#include <commctrl.h>

#include "gui/win32/gadgets_common.h"

namespace gui::win32 {

HWND CreateGadgetControl(int window, int gadget, GadgetKind kind, const char* className,
                         DWORD style, DWORD exStyle, int x, int y, int width, int height,
                         const char* text) {
    HWND parent = WindowHwnd(window);
    if (!parent) return nullptr;
    DestroyGadget(gadget);
    HWND hwnd = CreateWindowExA(
        exStyle, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(gadget)), State().instance, nullptr);
    if (!hwnd) return nullptr;
    SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 FALSE);
    GadgetRecord& record = State().gadgets[gadget];
    record = GadgetRecord{};
    record.hwnd = hwnd;
    record.window = window;
    record.kind = kind;
    return hwnd;
}

void DestroyGadget(int gadget) {
    auto& gadgets = State().gadgets;
    auto found = gadgets.find(gadget);
    if (found == gadgets.end()) return;
    GadgetRecord record = std::move(found->second);
    State().lastFound = nullptr;
    gadgets.erase(found);
    if (record.tooltip) DestroyWindow(record.tooltip);
    if (record.splitter) {
        // The held gadgets go with their splitter.
        DestroyGadget(record.splitter->upper);
        DestroyGadget(record.splitter->lower);
    }
    // A grid destroys its own control with its class.
    if (!record.grid) DestroyWindow(record.hwnd);
}

void SetListViewBackground(HWND list, std::uint32_t colour) {
    SendMessageA(list, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(colour));
    SendMessageA(list, LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(colour));
    InvalidateRect(list, nullptr, TRUE);
}

namespace {

int WindowHeight(HWND hwnd) {
    RECT box{};
    GetWindowRect(hwnd, &box);
    return box.bottom - box.top;
}

}  // namespace

// Sets the closed box of a combo to its height: the selection field's height decides it,
// and the field follows the font, so this runs again after every font change. What the box
// adds around the field differs between systems (and what CB_GETITEMHEIGHT answers may not
// be what CB_SETITEMHEIGHT takes), so it is measured by setting the field once. Then the
// window is given the height of box and list together, which is the dropped height.
void FitComboHeight(const GadgetRecord& record) {
    if (record.kind != GadgetKind::Combo || record.closedHeight <= 0) return;
    const LRESULT field = SendMessageA(record.hwnd, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    if (field == CB_ERR || field <= 0) return;
    SendMessageA(record.hwnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
    const int around = WindowHeight(record.hwnd) - static_cast<int>(field);
    if (record.closedHeight - around > 0)
        SendMessageA(record.hwnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1),
                     record.closedHeight - around);
    RECT box{};
    GetWindowRect(record.hwnd, &box);
    SetWindowPos(record.hwnd, nullptr, 0, 0, box.right - box.left, record.droppedHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace gui::win32

namespace gui {

using namespace win32;

bool CreateFrame(int window, int gadget, int x, int y, int width, int height) {
    return CreateGadgetControl(window, gadget, GadgetKind::Frame, "BUTTON", BS_GROUPBOX | WS_GROUP,
                               0, x, y, width, height, "") != nullptr;
}

bool CreateLabel(int window, int gadget, int x, int y, int width, int height,
                 const std::string& text, Align align) {
    DWORD style = SS_LEFT;
    if (align == Align::Centre) style = SS_CENTER;
    if (align == Align::Right) style = SS_RIGHT;
    return CreateGadgetControl(window, gadget, GadgetKind::Label, "STATIC", style | WS_GROUP, 0, x,
                               y, width, height, text.c_str()) != nullptr;
}

bool CreateButton(int window, int gadget, int x, int y, int width, int height,
                  const std::string& text) {
    return CreateGadgetControl(window, gadget, GadgetKind::Button, "BUTTON",
                               BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, x, y, width, height,
                               text.c_str()) != nullptr;
}

bool CreateCombo(int window, int gadget, int x, int y, int width, int height, int droppedHeight,
                 ComboStyle style) {
    // Without CBS_NOINTEGRALHEIGHT, Common Controls 6 sizes the list by a count of entries and
    // ignores the dropped height.
    DWORD styles = WS_TABSTOP | WS_GROUP | WS_VSCROLL | CBS_NOINTEGRALHEIGHT;
    if (style == ComboStyle::Editable)
        styles |= CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_BORDER;
    else
        styles |= CBS_DROPDOWNLIST;
    HWND hwnd = CreateGadgetControl(window, gadget, GadgetKind::Combo, "COMBOBOX", styles, 0, x, y,
                                    width, droppedHeight, "");
    if (!hwnd) return false;
    // The edit field of a combo box takes 30,000 characters unless told otherwise, and cuts
    // a longer paste without a word; zero lifts the cap to the largest text the system holds.
    if (style == ComboStyle::Editable) SendMessageA(hwnd, CB_LIMITTEXT, 0, 0);
    GadgetRecord& record = *FindGadget(gadget);
    record.comboStyle = style;
    record.closedHeight = height;
    record.droppedHeight = droppedHeight;
    FitComboHeight(record);
    return true;
}

bool CreateListBox(int window, int gadget, int x, int y, int width, int height) {
    HWND hwnd = CreateGadgetControl(window, gadget, GadgetKind::ListBox, "LISTBOX",
                                    WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_HASSTRINGS |
                                        LBS_NOINTEGRALHEIGHT | WS_TABSTOP | WS_GROUP,
                                    WS_EX_CLIENTEDGE, x, y, width, height, "");
    if (!hwnd) return false;
    InstallListBoxClicks(hwnd);
    return true;
}

bool GadgetExists(int gadget) {
    return FindGadget(gadget) != nullptr;
}

void SetGadgetFont(int gadget, int font) {
    GadgetRecord* record = FindGadget(gadget);
    HFONT handle = FontHandle(font);
    if (!record || !handle) return;
    SendMessageA(record->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(handle), TRUE);
    FitComboHeight(*record);
}

void SetGadgetText(int gadget, const std::string& text) {
    GadgetRecord* record = FindGadget(gadget);
    if (!record) return;
    if (record->kind == GadgetKind::Combo && record->comboStyle == ComboStyle::DropDownList) return;
    SetWindowTextA(record->hwnd, text.c_str());
}

std::string GadgetText(int gadget) {
    GadgetRecord* record = FindGadget(gadget);
    if (!record) return {};
    if (record->kind == GadgetKind::Combo && record->comboStyle == ComboStyle::DropDownList) {
        const int selected = SelectedItem(gadget);
        return selected < 0 ? std::string() : ItemText(gadget, selected);
    }
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(record->hwnd)) + 1, '\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextA(record->hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

void SetFocus(int gadget) {
    if (GadgetRecord* record = FindGadget(gadget)) ::SetFocus(record->hwnd);
}

}  // namespace gui
