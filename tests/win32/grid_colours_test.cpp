// Cell colours on the real grid: a colour given to a cell paints again only the rows in view
// whose colours changed, never the whole grid, and nothing for rows out of view; those show
// their colours when they come into view.
#include <gtest/gtest.h>

#include <vector>

#include "../scenario/db_scenario.h"
#include "main_window_probe.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr int kRows = 300;  // many screenfuls

// The part of the grid that each WM_PAINT it gets is asked to paint.
std::vector<RECT> paintedRects;

LRESULT CALLBACK RecordPaint(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR) {
    if (message == WM_PAINT) {
        RECT update{};
        if (GetUpdateRect(hwnd, &update, FALSE)) paintedRects.push_back(update);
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
        ASSERT_EQ(gui::GridRowCount(ResultList), kRows);
        UpdateWindow(Grid());
        ASSERT_TRUE(SetWindowSubclass(Grid(), RecordPaint, 1, 0));
        paintedRects.clear();
    }

    void TearDown() override {
        RemoveWindowSubclass(Grid(), RecordPaint, 1);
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
    ASSERT_LT(below, kRows);
    for (int row = below; row < kRows; ++row) gui::GridSetCellColour(ResultList, row, 1, kRed);
    RunUntilIdle();
    EXPECT_TRUE(paintedRects.empty()) << paintedRects.size() << " paints for rows out of view";

    gui::GridEnsureVisible(ResultList, kRows - 1);
    RunUntilIdle();
    EXPECT_EQ(ListCellPixel(Grid(), kRows - 1, 1), kRed);
}

TEST_F(GridColoursTest, AColourInViewPaintsItsRowsOnly) {
    gui::GridSetCellColour(ResultList, 2, 0, kRed);
    gui::GridSetCellColour(ResultList, 3, 1, kRed);
    RunUntilIdle();
    ASSERT_EQ(paintedRects.size(), 1u);
    EXPECT_EQ(paintedRects[0].top, RowRect(2).top);
    EXPECT_EQ(paintedRects[0].bottom, RowRect(3).bottom);
    EXPECT_EQ(ListCellPixel(Grid(), 2, 0), kRed);
    EXPECT_EQ(ListCellPixel(Grid(), 3, 1), kRed);
}

}  // namespace
