// Entries of list boxes and of the drop-down part of combo boxes. A check-box list takes
// an added item as a new row.
#include <algorithm>
#include <string>
#include <vector>

#include "gui/win32/check_list.h"
#include "gui/win32/gadgets_common.h"

namespace gui {

using namespace win32;

namespace {

struct ItemMessages {
    UINT add, remove, clear, count, textLength, text, getSelection, setSelection;
};

constexpr ItemMessages kListBox{LB_ADDSTRING,  LB_DELETESTRING, LB_RESETCONTENT, LB_GETCOUNT,
                                LB_GETTEXTLEN, LB_GETTEXT,      LB_GETCURSEL,    LB_SETCURSEL};
constexpr ItemMessages kCombo{CB_ADDSTRING,    CB_DELETESTRING, CB_RESETCONTENT, CB_GETCOUNT,
                              CB_GETLBTEXTLEN, CB_GETLBTEXT,    CB_GETCURSEL,    CB_SETCURSEL};

// The item messages of a list box or combo box gadget, or nullptr for other kinds.
const ItemMessages* MessagesFor(const GadgetRecord* record) {
    if (!record) return nullptr;
    if (record->kind == GadgetKind::ListBox) return &kListBox;
    if (record->kind == GadgetKind::Combo) return &kCombo;
    return nullptr;
}

// A list box scrolls sideways only as far as its horizontal extent, which it never sets
// itself. The extent follows the widest entry, so that a name wider than the box can be
// scrolled into view; the margin leaves room for the box's own space around the text.
constexpr int kEntryMargin = 6;

// The width of the widest text in the list box's font, with the margin; 0 for no text. One
// device context serves them all.
int WidestEntry(HWND list, const std::vector<std::string>& texts) {
    if (texts.empty()) return 0;
    HDC dc = GetDC(list);
    if (!dc) return 0;
    HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(list, WM_GETFONT, 0, 0));
    HGDIOBJ previous = font ? SelectObject(dc, font) : nullptr;
    int widest = 0;
    for (const std::string& text : texts) {
        SIZE size{};
        GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
        widest = std::max(widest, static_cast<int>(size.cx));
    }
    if (previous) SelectObject(dc, previous);
    ReleaseDC(list, dc);
    return widest + kEntryMargin;
}

void WidenExtentFor(HWND list, const std::string& text) {
    const LRESULT extent = SendMessageA(list, LB_GETHORIZONTALEXTENT, 0, 0);
    const int width = WidestEntry(list, {text});
    if (width > extent) SendMessageA(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(width), 0);
}

// After an entry went, the widest of those left.
void RefitExtent(int gadget, HWND list) {
    std::vector<std::string> texts;
    for (int index = 0, count = ItemCount(gadget); index < count; ++index)
        texts.push_back(ItemText(gadget, index));
    SendMessageA(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(WidestEntry(list, texts)), 0);
}

// A list box filled with redrawing off: item by item, it would reset its scroll bar and
// repaint for every entry, which under Wine took milliseconds each (minutes for 10,000
// tables). Its storage is had at once, its extent measured once, and it is drawn once.
// The entries go straight to the list box class's own procedure, past the two subclasses of
// the list box (the release click's and the tooltip's), which handle none of these messages:
// under Wine each step through a subclass chain asks the Wine server for the chain, a window
// property, four requests a message here, about 0.25 ms where qemu runs the program (2.5 s
// for 10,000 tables against 0.07 s straight to the class procedure).
void FillListBox(HWND list, const std::vector<std::string>& texts) {
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    const auto listBoxProc = reinterpret_cast<WNDPROC>(GetClassLongPtrA(list, GCLP_WNDPROC));
    const auto fill = [&](UINT message, WPARAM wParam, LPARAM lParam) {
        CallWindowProcA(listBoxProc, list, message, wParam, lParam);
    };
    fill(LB_RESETCONTENT, 0, 0);
    std::size_t bytes = 0;
    for (const std::string& text : texts) bytes += text.size() + 1;
    fill(LB_INITSTORAGE, texts.size(), static_cast<LPARAM>(bytes));
    for (const std::string& text : texts)
        fill(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageA(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(WidestEntry(list, texts)), 0);
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

// Empties a check-box list or combo box; a list box is emptied and filled in one go
// (FillListBox).
void ClearItems(GadgetRecord* record, int gadget) {
    if (record && record->kind == GadgetKind::CheckList) {
        GridClearRows(gadget);
        return;
    }
    if (const ItemMessages* messages = MessagesFor(record))
        SendMessageA(record->hwnd, messages->clear, 0, 0);
}

}  // namespace

void AddItem(int gadget, const std::string& text) {
    GadgetRecord* record = FindGadget(gadget);
    if (record && record->kind == GadgetKind::CheckList) {
        std::string_view cell = text;
        CheckListAppendRow(*record, &cell, 1);
        return;
    }
    const ItemMessages* messages = MessagesFor(record);
    if (!messages) return;
    SendMessageA(record->hwnd, messages->add, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (record->kind == GadgetKind::ListBox) WidenExtentFor(record->hwnd, text);
}

void SetItems(int gadget, const std::vector<std::string>& texts) {
    GadgetRecord* record = FindGadget(gadget);
    if (record && record->kind == GadgetKind::ListBox) {
        FillListBox(record->hwnd, texts);
        return;
    }
    ClearItems(record, gadget);
    for (const std::string& text : texts) AddItem(gadget, text);
}

void RemoveItem(int gadget, int index) {
    GadgetRecord* record = FindGadget(gadget);
    const ItemMessages* messages = MessagesFor(record);
    if (!messages || index < 0) return;
    SendMessageA(record->hwnd, messages->remove, static_cast<WPARAM>(index), 0);
    if (record->kind == GadgetKind::ListBox) RefitExtent(gadget, record->hwnd);
}

int ItemCount(int gadget) {
    GadgetRecord* record = FindGadget(gadget);
    if (record && record->kind == GadgetKind::CheckList) return GridRowCount(gadget);
    const ItemMessages* messages = MessagesFor(record);
    if (!messages) return 0;
    const LRESULT count = SendMessageA(record->hwnd, messages->count, 0, 0);
    return count < 0 ? 0 : static_cast<int>(count);
}

// Wine hands the text of an entry between the ANSI and the Unicode side of a control through
// a buffer of 512 characters on the stack, which a longer entry (a pasted query in the
// history, a long table name) overruns. So the text is asked in the control's own character
// set, and a Unicode one is turned into ANSI here, as that hand-over would.
std::string ItemText(int gadget, int index) {
    GadgetRecord* record = FindGadget(gadget);
    if (record && record->kind == GadgetKind::CheckList)
        return std::string(GridCell(gadget, index, 0));
    const ItemMessages* messages = MessagesFor(record);
    if (!messages || index < 0) return {};
    const HWND hwnd = record->hwnd;
    const auto at = static_cast<WPARAM>(index);
    if (!IsWindowUnicode(hwnd)) {
        const LRESULT length = SendMessageA(hwnd, messages->textLength, at, 0);
        if (length < 0) return {};
        std::string text(static_cast<std::size_t>(length) + 1, '\0');
        const LRESULT copied =
            SendMessageA(hwnd, messages->text, at, reinterpret_cast<LPARAM>(text.data()));
        text.resize(copied < 0 ? 0 : static_cast<std::size_t>(copied));
        return text;
    }
    const LRESULT length = SendMessageW(hwnd, messages->textLength, at, 0);
    if (length <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied =
        SendMessageW(hwnd, messages->text, at, reinterpret_cast<LPARAM>(wide.data()));
    if (copied <= 0) return {};
    const int count = static_cast<int>(std::min<LRESULT>(copied, length));
    const int bytes =
        WideCharToMultiByte(CP_ACP, 0, wide.data(), count, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(std::max(bytes, 0)), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), count, text.data(), bytes, nullptr, nullptr);
    return text;
}

int SelectedItem(int gadget) {
    GadgetRecord* record = FindGadget(gadget);
    const ItemMessages* messages = MessagesFor(record);
    if (!messages) return -1;
    const LRESULT selected = SendMessageA(record->hwnd, messages->getSelection, 0, 0);
    return selected < 0 ? -1 : static_cast<int>(selected);
}

void SelectItem(int gadget, int index) {
    GadgetRecord* record = FindGadget(gadget);
    if (const ItemMessages* messages = MessagesFor(record))
        SendMessageA(record->hwnd, messages->setSelection, static_cast<WPARAM>(index), 0);
}

}  // namespace gui
