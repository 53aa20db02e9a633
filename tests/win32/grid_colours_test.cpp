// Cell colours on the real grid: a colour given to a cell paints again only the rows in view
// whose colours changed, never the whole grid, and nothing for rows out of view; those show
// their colours when they come into view.
#include <gtest/gtest.h>

#include <vector>

#include "../scenario/db_scenario.h"
#include "main_window_probe.h"

namespace {

constexpr COLORREF kTestRed = RGB(255, 0, 0);
constexpr int kNumberRows = 300;  // many screenfuls

// The part of the grid that each WM_PAINT it gets is asked to paint.
std::vector<RECT> gridPaints;

LRESULT CALLBACK RecordGridPaint(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR) {
    if (message == WM_PAINT) {
        RECT update{};
        if (GetUpdateRect(hwnd, &update, FALSE)) gridPaints.push_back(update);
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

class GridColoursTest : public DbScenario {
  protected:
    void SetUp() override {
        DbScenario::SetUp();
        Open(MakeDb("numbers.db",
                    "CREATE TABLE n(v INTEGER, w TEXT);"
                    "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < 300)"
                    " INSERT INTO n SELECT i, 'row ' || i FROM s;"));
        Run("SELECT v, w FROM n");
        ASSERT_EQ(gui::GridRowCount(ResultList), kNumberRows);
        UpdateWindow(Grid());
        ASSERT_TRUE(SetWindowSubclass(Grid(), RecordGridPaint, 1, 0));
        gridPaints.clear();
    }

    void TearDown() override {
        RemoveWindowSubclass(Grid(), RecordGridPaint, 1);
        DbScenario::TearDown();
    }

    static HWND Grid() { return GadgetHwnd(ResultList); }

    static RECT RowRect(int row) {
        RECT rect{};
        rect.left = LVIR_BOUNDS;
        SendMessageA(Grid(), LVM_GETITEMRECT, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&rect));
        return rect;
    }

    static int RowsInView() {
        return static_cast<int>(SendMessageA(Grid(), LVM_GETCOUNTPERPAGE, 0, 0));
    }
};

TEST_F(GridColoursTest, ColoursOutOfViewPaintNothingAndShowWhenScrolledTo) {
    const int below = RowsInView() + 20;
    ASSERT_LT(below, kNumberRows);
    for (int row = below; row < kNumberRows; ++row) gui::GridSetCellColour(ResultList, row, 1, kTestRed);
    RunUntilIdle();
    EXPECT_TRUE(gridPaints.empty()) << gridPaints.size() << " paints for rows out of view";

    gui::GridEnsureVisible(ResultList, kNumberRows - 1);
    RunUntilIdle();
    EXPECT_EQ(ListCellPixel(Grid(), kNumberRows - 1, 1), kTestRed);
}

TEST_F(GridColoursTest, AColourInViewPaintsItsRowsOnly) {
    gui::GridSetCellColour(ResultList, 2, 0, kTestRed);
    gui::GridSetCellColour(ResultList, 3, 1, kTestRed);
    RunUntilIdle();
    ASSERT_EQ(gridPaints.size(), 1u);
    EXPECT_EQ(gridPaints[0].top, RowRect(2).top);
    EXPECT_EQ(gridPaints[0].bottom, RowRect(3).bottom);
    EXPECT_EQ(ListCellPixel(Grid(), 2, 0), kTestRed);
    EXPECT_EQ(ListCellPixel(Grid(), 3, 1), kTestRed);
}

}  // namespace
