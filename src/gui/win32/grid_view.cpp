// What the grid and the check-box list show beside their texts: scroll position, check
// marks, backgrounds and per-cell colours, and the answers the virtual list view asks for
// while it paints (cell texts, coloured cells).
#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "gui/text_width.h"
#include "gui/win32/grid_common.h"

namespace gui::win32 {

namespace {

// Copies the cell into the control's buffer (the store's texts are not NUL-terminated).
template <typename Item>
void CopyCellText(int gadget, Item& item) {
    if (!(item.mask & LVIF_TEXT) || !item.pszText || item.cchTextMax <= 0) return;
    std::string_view text = GridCell(gadget, item.iItem, item.iSubItem);
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(item.cchTextMax - 1));
    for (std::size_t i = 0; i < length; ++i) item.pszText[i] = static_cast<unsigned char>(text[i]);
    item.pszText[length] = 0;
}

COLORREF ListColour(const GadgetRecord& record, UINT message, int fallback) {
    const auto colour = static_cast<COLORREF>(SendMessageA(record.hwnd, message, 0, 0));
    return colour == CLR_DEFAULT || colour == CLR_NONE ? GetSysColor(fallback) : colour;
}

// Paints a cell whole: its background, then its text as the list view places it. List views
// differ in what they do with a colour the custom drawing answers (Wine's, in full-row
// selection, ignores it for sub-items and fills at most behind the text), so the cell is not
// left to them.
void PaintCell(const GadgetRecord& record, int gadget, HDC dc, int row, int column,
               COLORREF background, COLORREF textColour) {
    RECT cell{};
    cell.top = column;
    cell.left = column == 0 ? LVIR_LABEL : LVIR_BOUNDS;
    SendMessageA(record.hwnd, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&cell));
    const int saved = SaveDC(dc);
    SetBkColor(dc, background);
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &cell, nullptr, 0, nullptr);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, textColour);
    constexpr int kTextMargin = 6;  // a list view's gap between cell edge and text
    RECT text = cell;
    text.left += column == 0 ? kTextMargin / 3 : kTextMargin;
    text.right -= kTextMargin;
    const std::string_view cellText = GridCell(gadget, row, column).substr(0, kShownCellBytes);
    DrawTextA(dc, cellText.data(), static_cast<int>(cellText.size()), &text,
              DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    RestoreDC(dc, saved);
}

// A cell of a grid whose marks are inverted: a marked row in the colours the list view gives
// its selected rows (with the focus, or without it), any other in the list's own.
void PaintInvertedMarkCell(const GadgetRecord& record, int gadget, HDC dc, int row, int column) {
    if (ControlSelects(record, row)) {
        PaintCell(record, gadget, dc, row, column,
                  ListColour(record, LVM_GETTEXTBKCOLOR, COLOR_WINDOW),
                  ListColour(record, LVM_GETTEXTCOLOR, COLOR_WINDOWTEXT));
    } else if (GetFocus() == record.hwnd) {
        PaintCell(record, gadget, dc, row, column, GetSysColor(COLOR_HIGHLIGHT),
                  GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else {
        PaintCell(record, gadget, dc, row, column, GetSysColor(COLOR_BTNFACE),
                  GetSysColor(COLOR_BTNTEXT));
    }
}

LRESULT CustomDraw(GadgetRecord& record, int gadget, NMLVCUSTOMDRAW* draw) {
    const int row = static_cast<int>(draw->nmcd.dwItemSpec);
    switch (draw->nmcd.dwDrawStage) {
        case CDDS_PREPAINT:
            return record.cellColours.Empty() && !record.marksInverted ? CDRF_DODEFAULT
                                                                       : CDRF_NOTIFYITEMDRAW;
        case CDDS_ITEMPREPAINT:
            return record.marksInverted || record.cellColours.RowHasColours(row)
                       ? CDRF_NOTIFYSUBITEMDRAW
                       : CDRF_DODEFAULT;
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
            if (!draw->nmcd.hdc) return CDRF_DODEFAULT;
            const std::int64_t colour = record.cellColours.Get(row, draw->iSubItem);
            if (colour >= 0)
                PaintCell(record, gadget, draw->nmcd.hdc, row, draw->iSubItem,
                          static_cast<COLORREF>(colour),
                          ListColour(record, LVM_GETTEXTCOLOR, COLOR_WINDOWTEXT));
            else if (record.marksInverted)
                PaintInvertedMarkCell(record, gadget, draw->nmcd.hdc, row, draw->iSubItem);
            else
                return CDRF_DODEFAULT;
            return CDRF_SKIPDEFAULT;
        }
        default:
            return CDRF_DODEFAULT;
    }
}

}  // namespace

bool HandleGridNotify(GadgetRecord& record, int gadget, NMHDR* header, LRESULT& result) {
    switch (header->code) {
        case LVN_GETDISPINFOA:
            CopyCellText(gadget, reinterpret_cast<NMLVDISPINFOA*>(header)->item);
            result = 0;
            return true;
        case LVN_GETDISPINFOW: {
            LVITEMW& item = reinterpret_cast<NMLVDISPINFOW*>(header)->item;
            if ((item.mask & LVIF_TEXT) && item.pszText && item.cchTextMax > 0) {
                std::string_view text = GridCell(gadget, item.iItem, item.iSubItem);
                const int length = MultiByteToWideChar(
                    CP_ACP, 0, text.data(),
                    static_cast<int>(std::min<std::size_t>(text.size(), item.cchTextMax - 1)),
                    item.pszText, item.cchTextMax - 1);
                item.pszText[length] = 0;
            }
            result = 0;
            return true;
        }
        case NM_CUSTOMDRAW:
            result = CustomDraw(record, gadget, reinterpret_cast<NMLVCUSTOMDRAW*>(header));
            return true;
        case NM_SETFOCUS:
        case NM_KILLFOCUS:
            // The control repaints the rows it selects in their new colours; inverted marks
            // are the rows it does not select.
            if (record.marksInverted) InvalidateRect(record.hwnd, nullptr, FALSE);
            return false;
        default:
            return false;
    }
}

}  // namespace gui::win32

namespace gui {

using namespace win32;

// Colouring may run over every cell of a large result: the control repaints once, before
// the loop next takes a message, and only what it shows.
void GridSetCellColour(int gadget, int row, int column, std::uint32_t colour) {
    GadgetRecord* record = FindList(gadget);
    if (!record || row < 0 || row >= ListRowCount(*record) || column < 0 ||
        column >= ListColumnCount(*record))
        return;
    record->cellColours.Set(row, column, colour);
    record->coloursChanged = true;
}

void GridSetBackground(int gadget, std::uint32_t colour) {
    GadgetRecord* record = FindList(gadget);
    if (!record) return;
    SendMessageA(record->hwnd, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(colour));
    SendMessageA(record->hwnd, LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(colour));
    InvalidateRect(record->hwnd, nullptr, TRUE);
}

void GridEnsureVisible(int gadget, int row) {
    if (GadgetRecord* record = ListWithRow(gadget, row))
        SendMessageA(record->hwnd, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
}

void GridSetChecked(int gadget, int row, bool checked) {
    GadgetRecord* record = ListWithRow(gadget, row);
    if (record && record->kind == GadgetKind::CheckList)
        SetItemState(*record, row, INDEXTOSTATEIMAGEMASK(checked ? 2 : 1), LVIS_STATEIMAGEMASK);
}

bool GridChecked(int gadget, int row) {
    GadgetRecord* record = ListWithRow(gadget, row);
    if (!record || record->kind != GadgetKind::CheckList) return false;
    const LRESULT state =
        SendMessageA(record->hwnd, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_STATEIMAGEMASK);
    return ((state & LVIS_STATEIMAGEMASK) >> 12) == 2;
}

}  // namespace gui
