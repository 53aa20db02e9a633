// What the grid shows beside its texts: the marked rows, in the colours a list view gives the
// rows it selects, the outline of the focused row, and the cells' own colours. The control asks
// for every cell it paints; it holds no selection and no focused row of its own (a list view
// outlines the focused row only where it paints that row itself, so it would leave its outline
// behind on a row it painted last).
//
// A marked row shows the selection colours whatever colours its cells have; a cell with a
// colour of its own (Find all colours the cells it scans) keeps it as a frame inside the cell,
// so that both the mark and the find show.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "gui/text_width.h"
#include "gui/win32/grid/grid.h"

namespace gui::win32 {

namespace {

constexpr int kColourFrame = 2;  // pixels of a cell's own colour inside a marked cell

// Copies the cell into the control's buffer (the store's texts are not NUL-terminated).
void CopyCellText(std::string_view text, NMLVDISPINFOA& info) {
    LVITEMA& item = info.item;
    if (!(item.mask & LVIF_TEXT) || !item.pszText || item.cchTextMax <= 0) return;
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(item.cchTextMax - 1));
    for (std::size_t i = 0; i < length; ++i) item.pszText[i] = static_cast<unsigned char>(text[i]);
    item.pszText[length] = 0;
}

void CopyCellText(std::string_view text, NMLVDISPINFOW& info) {
    LVITEMW& item = info.item;
    if (!(item.mask & LVIF_TEXT) || !item.pszText || item.cchTextMax <= 0) return;
    const int length = MultiByteToWideChar(
        CP_ACP, 0, text.data(),
        static_cast<int>(std::min<std::size_t>(text.size(), item.cchTextMax - 1)), item.pszText,
        item.cchTextMax - 1);
    item.pszText[length] = 0;
}

COLORREF ListColour(HWND hwnd, UINT message, int fallback) {
    const auto colour = static_cast<COLORREF>(SendMessageA(hwnd, message, 0, 0));
    return colour == CLR_DEFAULT || colour == CLR_NONE ? GetSysColor(fallback) : colour;
}

void FillBox(HDC dc, const RECT& box, COLORREF colour) {
    SetBkColor(dc, colour);
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &box, nullptr, 0, nullptr);
}

}  // namespace

// Paints a cell whole: its background, then its text as the list view places it. List views
// differ in what they do with a colour the custom drawing answers (Wine's, in full-row
// selection, ignores it for sub-items and fills at most behind the text), so the cell is not
// left to them.
void Grid::PaintCell(HDC dc, int row, int column, COLORREF background, COLORREF text) const {
    RECT cell{};
    cell.top = column;
    cell.left = column == 0 ? LVIR_LABEL : LVIR_BOUNDS;
    SendMessageA(Hwnd(), LVM_GETSUBITEMRECT, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&cell));
    const int saved = SaveDC(dc);
    FillBox(dc, cell, background);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, text);
    constexpr int kTextMargin = 6;  // a list view's gap between cell edge and text
    RECT box = cell;
    box.left += column == 0 ? kTextMargin / 3 : kTextMargin;
    box.right -= kTextMargin;
    const std::string_view shown = Cell(row, column).substr(0, kShownCellBytes);
    DrawTextA(dc, shown.data(), static_cast<int>(shown.size()), &box,
              DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    RestoreDC(dc, saved);
}

LRESULT Grid::CustomDraw(NMLVCUSTOMDRAW* draw) {
    const int row = static_cast<int>(draw->nmcd.dwItemSpec);
    // The focused row is outlined while the grid has the focus, as a list view outlines it.
    const bool outlined = GetFocus() == Hwnd() && Marks().Focus() >= 0;
    switch (draw->nmcd.dwDrawStage) {
        case CDDS_PREPAINT:
            return colours_.Empty() && !Marks().AnyMarked() && !outlined ? CDRF_DODEFAULT
                                                                         : CDRF_NOTIFYITEMDRAW;
        case CDDS_ITEMPREPAINT: {
            LRESULT wanted = CDRF_DODEFAULT;
            if (Marks().Marked(row) || colours_.RowHasColours(row))
                wanted |= CDRF_NOTIFYSUBITEMDRAW;
            if (outlined && row == Marks().Focus()) wanted |= CDRF_NOTIFYPOSTPAINT;
            return wanted;
        }
        case CDDS_ITEMPOSTPAINT: {
            RECT bounds{};
            bounds.left = LVIR_BOUNDS;
            if (draw->nmcd.hdc && SendMessageA(Hwnd(), LVM_GETITEMRECT, static_cast<WPARAM>(row),
                                               reinterpret_cast<LPARAM>(&bounds))) {
                const int saved = SaveDC(draw->nmcd.hdc);
                SetTextColor(draw->nmcd.hdc, RGB(0, 0, 0));
                SetBkColor(draw->nmcd.hdc, RGB(255, 255, 255));
                DrawFocusRect(draw->nmcd.hdc, &bounds);
                RestoreDC(draw->nmcd.hdc, saved);
            }
            return CDRF_DODEFAULT;
        }
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
            HDC dc = draw->nmcd.hdc;
            if (!dc) return CDRF_DODEFAULT;
            const int column = draw->iSubItem;
            const std::int64_t colour = colours_.Get(row, column);
            if (Marks().Marked(row)) {
                // As the list view shows its selection: highlighted while it has the focus,
                // greyed without it (LVS_SHOWSELALWAYS).
                const bool focused = GetFocus() == Hwnd();
                PaintCell(dc, row, column, GetSysColor(focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE),
                          GetSysColor(focused ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT));
                if (colour >= 0) {
                    RECT cell{};
                    cell.top = column;
                    cell.left = column == 0 ? LVIR_LABEL : LVIR_BOUNDS;
                    SendMessageA(Hwnd(), LVM_GETSUBITEMRECT, static_cast<WPARAM>(row),
                                 reinterpret_cast<LPARAM>(&cell));
                    HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(colour));
                    for (int i = 0; i < kColourFrame; ++i) {
                        FrameRect(dc, &cell, brush);
                        InflateRect(&cell, -1, -1);
                    }
                    DeleteObject(brush);
                }
            } else if (colour >= 0) {
                PaintCell(dc, row, column, static_cast<COLORREF>(colour),
                          ListColour(Hwnd(), LVM_GETTEXTCOLOR, COLOR_WINDOWTEXT));
            } else {
                return CDRF_DODEFAULT;
            }
            return CDRF_SKIPDEFAULT;
        }
        default:
            return CDRF_DODEFAULT;
    }
}

// The background goes first: the outline of the row that had the focus reaches beyond the cells
// that are painted again.
void Grid::Repaint() const {
    InvalidateRect(Hwnd(), nullptr, TRUE);
}

Grid::ShownMarks Grid::Shown() {
    ShownMarks shown;
    shown.top = static_cast<int>(SendMessageA(Hwnd(), LVM_GETTOPINDEX, 0, 0));
    // The row cut off at the bottom is in view too.
    const int count = static_cast<int>(SendMessageA(Hwnd(), LVM_GETCOUNTPERPAGE, 0, 0)) + 1;
    const RowMarks& marks = Marks();
    for (int row = shown.top; row < shown.top + count && row < RowCount(); ++row)
        shown.rows.push_back(static_cast<unsigned char>((marks.Marked(row) ? 1 : 0) |
                                                        (marks.Focus() == row ? 2 : 0)));
    return shown;
}

void Grid::RepaintChanged(const ShownMarks& before) {
    const ShownMarks after = Shown();
    if (after.top != before.top || after.rows.size() != before.rows.size()) {
        Repaint();
        return;
    }
    RECT client{};
    GetClientRect(Hwnd(), &client);
    for (std::size_t i = 0; i < after.rows.size(); ++i) {
        if (after.rows[i] == before.rows[i]) continue;
        RECT row{};
        row.left = LVIR_BOUNDS;
        SendMessageA(Hwnd(), LVM_GETITEMRECT, static_cast<WPARAM>(after.top + i),
                     reinterpret_cast<LPARAM>(&row));
        row.left = client.left;
        row.right = client.right;
        InvalidateRect(Hwnd(), &row, TRUE);
    }
}

void Grid::RepaintRowsInView(int first, int last) {
    const int top = static_cast<int>(SendMessageA(Hwnd(), LVM_GETTOPINDEX, 0, 0));
    // The row cut off at the bottom is in view too.
    const int shown = static_cast<int>(SendMessageA(Hwnd(), LVM_GETCOUNTPERPAGE, 0, 0)) + 1;
    first = std::max(first, top);
    last = std::min(last, top + shown - 1);
    if (first > last) return;
    RECT client{}, firstRow{}, lastRow{};
    GetClientRect(Hwnd(), &client);
    firstRow.left = lastRow.left = LVIR_BOUNDS;
    if (!SendMessageA(Hwnd(), LVM_GETITEMRECT, static_cast<WPARAM>(first),
                      reinterpret_cast<LPARAM>(&firstRow)) ||
        !SendMessageA(Hwnd(), LVM_GETITEMRECT, static_cast<WPARAM>(last),
                      reinterpret_cast<LPARAM>(&lastRow))) {
        Repaint();  // rows the control does not count yet: paint it all, as it stands
        return;
    }
    const RECT band{client.left, firstRow.top, client.right, lastRow.bottom};
    InvalidateRect(Hwnd(), &band, TRUE);
}

bool Grid::Notify(NMHDR* header, LRESULT& result) {
    switch (header->code) {
        case LVN_GETDISPINFOA: {
            auto* info = reinterpret_cast<NMLVDISPINFOA*>(header);
            CopyCellText(Cell(info->item.iItem, info->item.iSubItem), *info);
            result = 0;
            return true;
        }
        case LVN_GETDISPINFOW: {
            auto* info = reinterpret_cast<NMLVDISPINFOW*>(header);
            CopyCellText(Cell(info->item.iItem, info->item.iSubItem), *info);
            result = 0;
            return true;
        }
        case NM_CUSTOMDRAW:
            result = CustomDraw(reinterpret_cast<NMLVCUSTOMDRAW*>(header));
            return true;
        case NM_SETFOCUS:
        case NM_KILLFOCUS:
            // The marked rows change colour with the focus, and the outline comes or goes.
            Repaint();
            return false;
        default:
            return false;
    }
}

}  // namespace gui::win32
