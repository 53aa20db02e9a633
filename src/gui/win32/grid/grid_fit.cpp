// Sizing a grid column to its widest cell without asking the control to measure every
// cell (which, over a virtual list of many rows, costs one notification and one text
// measurement per row): the widths of the font's 256 characters are taken once and
// summed per cell, and the margin the list view's own autosizing adds is measured once
// against a real control.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "gui/text_width.h"
#include "gui/win32/grid/grid.h"

namespace gui::win32 {

namespace {

constexpr char kProbeText[] = "Probe Wg 123";

HFONT ListFont(HWND list) {
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0));
    return font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

bool MeasureCharacters(HFONT font, FontMeasures& measures) {
    HDC dc = GetDC(nullptr);
    if (!dc) return false;
    HGDIOBJ previous = SelectObject(dc, font);
    const bool measured = GetCharWidth32A(dc, 0, 255, measures.charWidths) != FALSE;
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return measured;
}

// Autosizes both columns of a hidden list view like the grid, holding one probe row, and
// keeps what it adds beyond the summed character widths.
bool MeasurePadding(HWND list, HFONT font, FontMeasures& measures) {
    const DWORD style =
        static_cast<DWORD>(GetWindowLongPtrA(list, GWL_STYLE)) & ~(LVS_OWNERDATA | WS_VISIBLE);
    HWND probe = CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "", style, 0, 0, 200, 100,
                                 GetParent(list), nullptr, State().instance, nullptr);
    if (!probe) return false;
    const LRESULT extended = SendMessageA(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
    SendMessageA(probe, LVM_SETEXTENDEDLISTVIEWSTYLE, static_cast<WPARAM>(extended), extended);
    SendMessageA(probe, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    for (int column = 0; column < 2; ++column) {
        LVCOLUMNA info{};
        info.mask = LVCF_WIDTH | LVCF_SUBITEM;
        info.cx = 10;
        info.iSubItem = column;
        SendMessageA(probe, LVM_INSERTCOLUMNA, static_cast<WPARAM>(column),
                     reinterpret_cast<LPARAM>(&info));
    }
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.pszText = const_cast<char*>(kProbeText);
    SendMessageA(probe, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    item.iSubItem = 1;
    SendMessageA(probe, LVM_SETITEMTEXTA, 0, reinterpret_cast<LPARAM>(&item));
    const int textWidth = TextWidth(measures.charWidths, kProbeText);
    for (int column = 0; column < 2; ++column) {
        SendMessageA(probe, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), LVSCW_AUTOSIZE);
        const int width = static_cast<int>(
            SendMessageA(probe, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
        measures.padding[column] = std::max(0, width - textWidth);
    }
    DestroyWindow(probe);
    return true;
}

// The measures of the grid's font, taken once; nullptr when they cannot be taken now, as
// when the system is short of memory. Failed measures are never kept: they would size every
// later column wrongly.
const FontMeasures* MeasuresFor(HWND list) {
    HFONT font = ListFont(list);
    auto& cache = State().fontMeasures;
    auto found = cache.find(font);
    if (found != cache.end()) return found->second.get();
    auto measures = std::make_unique<FontMeasures>();
    if (!MeasureCharacters(font, *measures) || !MeasurePadding(list, font, *measures))
        return nullptr;
    return cache.emplace(font, std::move(measures)).first->second.get();
}

}  // namespace

void Grid::MeasureNewRows() {
    if (const FontMeasures* measures = MeasuresFor(Hwnd()))
        rows_.MeasureNewRows(measures->charWidths);
}

void Grid::FitColumn(int column) {
    if (column < 0 || column >= ColumnCount()) return;
    HoldRedraw();
    const FontMeasures* measures = MeasuresFor(Hwnd());
    if (!measures) return;  // the column keeps its width
    const int widest = rows_.WidestCellWidth(column, measures->charWidths);
    columns_[static_cast<std::size_t>(column)].width =
        FittedColumnWidth(widest, measures->padding[column == 0 ? 0 : 1]);
    columnsChanged_ = true;
}

}  // namespace gui::win32
