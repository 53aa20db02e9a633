// Ctrl+T on the real grid: every row marked behaves as rows marked by the mouse under each
// input that changes a selection, and marked rows look as a list view's selected rows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../scenario/db_scenario.h"
#include "main_window_probe.h"

namespace {

const char* const ItemsSql =
    "CREATE TABLE items(n INTEGER, name TEXT);"
    "INSERT INTO items VALUES (1, 'Ann'), (2, 'Bob'), (3, 'Cy'), (4, 'Dee'), (5, 'Eve');";
constexpr int kRows = 5;

class GridMarksTest : public DbScenario {
  protected:
    void SetUp() override {
        DbScenario::SetUp();
        Open(MakeDb("items.db", ItemsSql));
        Run("SELECT n, name FROM items");
        ASSERT_EQ(gui::GridRowCount(ResultList), kRows);
    }

    static HWND Grid() { return GadgetHwnd(ResultList); }

    static std::vector<int> Marked() {
        std::vector<int> rows;
        for (int row = 0; row < kRows; ++row)
            if (gui::driver::GridRowSelected(ResultList, row)) rows.push_back(row);
        return rows;
    }

    static std::vector<int> Copied() {
        std::vector<int> rows;
        for (int row = gui::GridNextSelectedRow(ResultList, -1); row >= 0;
             row = gui::GridNextSelectedRow(ResultList, row))
            rows.push_back(row);
        return rows;
    }

    static void Key(int key, int modifiers) {
        gui::driver::PressKey(key, modifiers);
        RunUntilIdle();
    }

    static void RightClick(int row) {
        RECT item{};
        item.left = LVIR_LABEL;
        SendMessageA(Grid(), LVM_GETITEMRECT, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&item));
        const LPARAM at = MAKELPARAM(item.left + 4, (item.top + item.bottom) / 2);
        PostMessageA(Grid(), WM_RBUTTONDOWN, MK_RBUTTON, at);
        PostMessageA(Grid(), WM_RBUTTONUP, 0, at);
    }

    static COLORREF CellPixel(int row, int column) { return ListCellPixel(Grid(), row, column); }

    // A pixel at the left edge of the cell, inside the frame of a marked cell's own colour.
    static COLORREF CellFramePixel(int row, int column) {
        UpdateWindow(Grid());
        RECT cell{};
        cell.top = column;
        cell.left = column == 0 ? LVIR_LABEL : LVIR_BOUNDS;
        SendMessageA(Grid(), LVM_GETSUBITEMRECT, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&cell));
        HDC dc = GetDC(Grid());
        const COLORREF pixel = GetPixel(dc, cell.left + 1, (cell.top + cell.bottom) / 2);
        ReleaseDC(Grid(), dc);
        return pixel;
    }
};

// Each input acts once on every row selected by the list view itself (a click on the first
// row and a Shift+click on the last), and once on every row marked by Ctrl+T after a click on
// the first row: the same anchor, the same focused row, the same marks after it.
TEST_F(GridMarksTest, InputAfterCtrlTActsAsOnRowsTheListSelectedItself) {
    struct Input {
        const char* name;
        std::function<void()> give;
    };
    const Input inputs[] = {
        {"click", [] { gui::driver::ClickGridRow(ResultList, 2, gui::ModNone); }},
        {"Ctrl+click", [] { gui::driver::ClickGridRow(ResultList, 2, gui::ModControl); }},
        {"Shift+click", [] { gui::driver::ClickGridRow(ResultList, 2, gui::ModShift); }},
        {"Ctrl+Shift+click",
         [] { gui::driver::ClickGridRow(ResultList, 2, gui::ModControl | gui::ModShift); }},
        {"right click", [] { RightClick(2); }},
        {"Up", [] { Key(VK_UP, gui::ModNone); }},
        {"Shift+Up", [] { Key(VK_UP, gui::ModShift); }},
        {"Ctrl+Up, Ctrl+Space",
         [] {
             Key(VK_UP, gui::ModControl);
             Key(VK_SPACE, gui::ModControl);
         }},
        {"Space", [] { Key(VK_SPACE, gui::ModNone); }},
        {"Home", [] { Key(VK_HOME, gui::ModNone); }},
        {"Right", [] { Key(VK_RIGHT, gui::ModNone); }},
    };
    for (const Input& input : inputs) {
        gui::driver::ClickGridRow(ResultList, 0, gui::ModNone);
        gui::driver::ClickGridRow(ResultList, kRows - 1, gui::ModShift);
        Idle();
        ASSERT_EQ(Marked(), (std::vector<int>{0, 1, 2, 3, 4})) << input.name;
        input.give();
        Idle();
        const std::vector<int> expected = Marked();

        gui::driver::ClickGridRow(ResultList, 0, gui::ModNone);
        gui::driver::PressKey('T', gui::ModControl);
        Idle();
        ASSERT_EQ(Marked(), (std::vector<int>{0, 1, 2, 3, 4})) << input.name;
        input.give();
        Idle();
        EXPECT_EQ(Marked(), expected) << input.name;
        EXPECT_EQ(Copied(), expected) << input.name;
    }
}

// While the grid has the focus, the focused row and no other is outlined (a dotted frame along
// its edges), wherever the clicks and keys took the focus.
TEST_F(GridMarksTest, OnlyTheFocusedRowIsOutlined) {
    const auto outlined = [] {
        std::vector<int> rows;
        UpdateWindow(Grid());
        HDC dc = GetDC(Grid());
        for (int row = 0; row < kRows; ++row) {
            RECT bounds{};
            bounds.left = LVIR_BOUNDS;
            SendMessageA(Grid(), LVM_GETITEMRECT, static_cast<WPARAM>(row),
                         reinterpret_cast<LPARAM>(&bounds));
            bool frame = false;
            for (int x = bounds.left + 1; x < bounds.left + 20; ++x)
                frame = frame || GetPixel(dc, x, bounds.top) != GetPixel(dc, x, bounds.top + 2);
            if (frame) rows.push_back(row);
        }
        ReleaseDC(Grid(), dc);
        return rows;
    };
    gui::driver::PressKey('T', gui::ModControl);
    Idle();
    EXPECT_EQ(outlined(), std::vector<int>{kRows - 1});
    gui::driver::ClickGridRow(ResultList, 1, gui::ModControl);
    Idle();
    EXPECT_EQ(outlined(), std::vector<int>{1});
    gui::driver::ClickGridRow(ResultList, 2, gui::ModNone);
    gui::driver::ClickGridRow(ResultList, 4, gui::ModShift);
    Idle();
    EXPECT_EQ(outlined(), std::vector<int>{4});
    Key(VK_UP, gui::ModNone);
    EXPECT_EQ(outlined(), std::vector<int>{3});
    gui::driver::PressKey('U', gui::ModControl);
    Idle();
    EXPECT_EQ(outlined(), std::vector<int>{});
}

// A marked row is painted in the colours a list view gives the rows it selects, those of a
// plain list view of the program's window asked to select a row; after Find all it still is,
// and a cell that Find all coloured shows its colour as a frame inside the cell. A row nobody
// marked shows the find's colours whole.
TEST_F(GridMarksTest, MarkedRowsLookSelectedAlsoAfterFindAll) {
    HWND plain = CreateWindowExA(
        WS_EX_CLIENTEDGE, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS,
        0, 0, 200, 100, GetParent(Grid()), nullptr, GetModuleHandleA(nullptr), nullptr);
    SendMessageA(plain, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    LVCOLUMNA column{};
    column.mask = LVCF_WIDTH;
    column.cx = 150;
    SendMessageA(plain, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.pszText = const_cast<char*>("x");
    SendMessageA(plain, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    item.stateMask = LVIS_SELECTED;
    item.state = LVIS_SELECTED;
    SendMessageA(plain, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&item));
    const COLORREF selected = ListCellPixel(plain, 0, 0);  // the grid has the focus, not this list
    DestroyWindow(plain);

    gui::driver::ClickGridRow(ResultList, 1, gui::ModNone);
    gui::driver::ClickGridRow(ResultList, 3, gui::ModControl);
    Idle();
    gui::driver::PressKey('F', gui::ModControl);
    Idle();
    gui::driver::TypeText(FindCombo, "e");  // Dee, Eve: rows 3 and 4
    gui::driver::Click(FindAllButton);
    Idle();
    ASSERT_EQ(gui::driver::GridCellColour(ResultList, 3, 1), HighlightColour);
    ASSERT_EQ(gui::driver::GridCellColour(ResultList, 1, 1), NormalColour);
    ::SetFocus(GadgetHwnd(QueryCombo));  // as in the plain list: the grid without the focus
    for (int row = 0; row < kRows; ++row) {
        const bool marked = row == 1 || row == 3;
        const COLORREF found =
            static_cast<COLORREF>(gui::driver::GridCellColour(ResultList, row, 1));
        EXPECT_EQ(CellPixel(row, 1), marked ? selected : found) << row;
        EXPECT_EQ(CellFramePixel(row, 1), found) << row;
    }
}

}  // namespace
