// ResultList as the system sees it after a query: a virtual list view whose item count and
// item texts come from the cell store, scrolled by ensure-visible, and cell colours that end
// up on the screen.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "../scenario/db_scenario.h"
#include "main_window_probe.h"

namespace {

// Builds a database with a small and a large table, runs a query on it, and compares what the
// native list view answers with what the gadget library reports. Each test gets its own opened
// database from SetUp, and Run must come before the grid is read. Item texts and counts are
// fetched by list view messages, colours by sampling pixels on the screen.
const char* const PeopleWithNotesSql =
    "CREATE TABLE people(id INTEGER, name TEXT, note TEXT);"
    "INSERT INTO people VALUES (1, 'Ann', 'first'), (2, 'Z\xC3\xBCrich', NULL), (3, 'Bob', '');"
    "CREATE TABLE big(n INTEGER);"
    "WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 2000)"
    " INSERT INTO big SELECT n FROM c;";

class ResultGridTest : public DbScenario {
  protected:
    void SetUp() override {
        DbScenario::SetUp();
        Open(MakeDb("people.db", PeopleWithNotesSql));
    }

    static HWND Grid() { return GadgetHwnd(ResultList); }

    // The buffer starts zeroed, so a cell that yields nothing reads as empty; longer texts are cut
    // to 255 characters.
    static std::string ItemText(int row, int column) {
        char text[256] = {};
        LVITEMA item{};
        item.iSubItem = column;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessageA(Grid(), LVM_GETITEMTEXTA, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&item));
        return text;
    }

    static COLORREF CellPixel(int row, int column) { return ListCellPixel(Grid(), row, column); }
};

TEST_F(ResultGridTest, IsAVirtualListWhoseItemsAreTheStoresCells) {
    Run("SELECT id, name, note FROM people");
    ASSERT_EQ(gui::GridRowCount(ResultList), 3);
    EXPECT_TRUE(Style(Grid()) & LVS_OWNERDATA);
    EXPECT_EQ(SendMessageA(Grid(), LVM_GETITEMCOUNT, 0, 0), 3);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(ItemText(row, column), gui::GridCell(ResultList, row, column))
                << row << "," << column;
        }
    }
    // The two UTF-8 bytes C3 BC stored in the database arrive as the single ANSI byte FC.
    EXPECT_EQ(ItemText(1, 1),
              "Z\xFC"
              "rich");
}

TEST_F(ResultGridTest, ALargeFillIsCountedAndEnsureVisibleScrollsToTheRow) {
    Run("SELECT n FROM big");
    ASSERT_EQ(gui::GridRowCount(ResultList), 2000);
    EXPECT_EQ(SendMessageA(Grid(), LVM_GETITEMCOUNT, 0, 0), 2000);
    // Rows count from 0 and n from 1, so row 1999 holds 2000.
    EXPECT_EQ(ItemText(1999, 0), "2000");
    gui::GridEnsureVisible(ResultList, 1500);
    const int top = static_cast<int>(SendMessageA(Grid(), LVM_GETTOPINDEX, 0, 0));
    const int page = static_cast<int>(SendMessageA(Grid(), LVM_GETCOUNTPERPAGE, 0, 0));
    EXPECT_LE(top, 1500);
    // Together with the check above, this puts row 1500 within the page: with 20 rows to a page, a
    // top row of 1481 gives 1501, which just passes.
    EXPECT_GT(top + page, 1500);
    EXPECT_EQ(gui::driver::GridTopRow(ResultList), top);
}

// The whole cell shows its colour, empty or not; its neighbours keep the grid's own.
TEST_F(ResultGridTest, ACellColourIsKeptAndPaintedOverTheWholeCell) {
    Run("SELECT id, name, note FROM people");
    constexpr COLORREF Red = RGB(255, 0, 0);
    gui::GridSetCellColour(ResultList, 1, 2, Red);
    gui::GridSetCellColour(ResultList, 0, 1, Red);
    EXPECT_EQ(gui::driver::GridCellColour(ResultList, 1, 2), static_cast<std::int64_t>(Red));
    // A cell without its own colour answers -1, which is outside the range of COLORREF values.
    EXPECT_EQ(gui::driver::GridCellColour(ResultList, 1, 1), -1);
    Idle();
    // The first cell holds NULL and so has no text; the second holds Ann.
    for (const auto& [row, column] : {std::pair{1, 2}, std::pair{0, 1}})
        EXPECT_EQ(CellPixel(row, column), Red) << row << "," << column;
    // These lie left of and below the first coloured cell, and left of the second, where spilled
    // paint would show.
    for (const auto& [row, column] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{0, 0}})
        EXPECT_NE(CellPixel(row, column), Red) << row << "," << column;
}

}  // namespace
