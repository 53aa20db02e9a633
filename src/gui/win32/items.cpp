// Entries of list boxes and of the drop-down part of combo boxes. A check-box list takes
// an added item as a new row.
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

}  // namespace

void AddItem(int gadget, const std::string& text) {
    GadgetRecord* record = FindGadget(gadget);
    if (record && record->kind == GadgetKind::CheckList) {
        std::string_view cell = text;
        CheckListAppendRow(*record, &cell, 1);
        return;
    }
    if (const ItemMessages* messages = MessagesFor(record))
        SendMessageA(record->hwnd, messages->add, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void RemoveItem(int gadget, int index) {
    GadgetRecord* record = FindGadget(gadget);
    if (const ItemMessages* messages = MessagesFor(record); messages && index >= 0)
        SendMessageA(record->hwnd, messages->remove, static_cast<WPARAM>(index), 0);
}

void ClearItems(int gadget) {
    GadgetRecord* record = FindGadget(gadget);
    if (record && record->kind == GadgetKind::CheckList) {
        GridClearRows(gadget);
        return;
    }
    if (const ItemMessages* messages = MessagesFor(record))
        SendMessageA(record->hwnd, messages->clear, 0, 0);
}

int ItemCount(int gadget) {
    GadgetRecord* record = FindGadget(gadget);
    if (record && record->kind == GadgetKind::CheckList) return GridRowCount(gadget);
    const ItemMessages* messages = MessagesFor(record);
    if (!messages) return 0;
    const LRESULT count = SendMessageA(record->hwnd, messages->count, 0, 0);
    return count < 0 ? 0 : static_cast<int>(count);
}

std::string ItemText(int gadget, int index) {
    GadgetRecord* record = FindGadget(gadget);
    if (record && record->kind == GadgetKind::CheckList)
        return std::string(GridCell(gadget, index, 0));
    const ItemMessages* messages = MessagesFor(record);
    if (!messages || index < 0) return {};
    const LRESULT length =
        SendMessageA(record->hwnd, messages->textLength, static_cast<WPARAM>(index), 0);
    if (length < 0) return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const LRESULT copied = SendMessageA(record->hwnd, messages->text, static_cast<WPARAM>(index),
                                        reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied < 0 ? 0 : static_cast<std::size_t>(copied));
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
