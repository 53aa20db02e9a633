// Ctrl+T on the real grid: every row marked shows and behaves as the rows the list view
// selects itself, under each input that changes a selection, and looks the same on screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../scenario/db_scenario.h"
#include "main_window_probe.h"

namespace {

using gui::driver::ClickGridRow;

void Key(int key, int modifiers) {
    gui::driver::PressKey(key, modifiers);
    RunUntilIdle();
}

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
        {"click", [] { ClickGridRow(ResultList, 2, gui::ModNone); }},
        {"Ctrl+click", [] { ClickGridRow(ResultList, 2, gui::ModControl); }},
        {"Shift+click", [] { ClickGridRow(ResultList, 2, gui::ModShift); }},
        {"Ctrl+Shift+click", [] { ClickGridRow(ResultList, 2, gui::ModControl | gui::ModShift); }},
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
        ClickGridRow(ResultList, 0, gui::ModNone);
        ClickGridRow(ResultList, kRows - 1, gui::ModShift);
        Idle();
        ASSERT_EQ(Marked(), (std::vector<int>{0, 1, 2, 3, 4})) << input.name;
        input.give();
        Idle();
        const std::vector<int> expected = Marked();

        ClickGridRow(ResultList, 0, gui::ModNone);
        gui::driver::PressKey('T', gui::ModControl);
        Idle();
        ASSERT_EQ(Marked(), (std::vector<int>{0, 1, 2, 3, 4})) << input.name;
        input.give();
        Idle();
        EXPECT_EQ(Marked(), expected) << input.name;
        EXPECT_EQ(Copied(), expected) << input.name;
    }
}

// Rows marked by Ctrl+T are painted in the colours of the rows the list view selects itself,
// and a row unmarked among them in those of a row nobody marked.
TEST_F(GridMarksTest, RowsMarkedByCtrlTLookAsRowsTheListSelectedItself) {
    ClickGridRow(ResultList, 0, gui::ModNone);
    Idle();
    const COLORREF selected = CellPixel(0, 1);
    const COLORREF plain = CellPixel(1, 1);
    ASSERT_NE(selected, plain);

    gui::driver::PressKey('T', gui::ModControl);
    ClickGridRow(ResultList, 3, gui::ModControl);
    Idle();
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < 2; ++column)
            EXPECT_EQ(CellPixel(row, column), row == 3 ? plain : selected) << row << "," << column;
}

}  // namespace
