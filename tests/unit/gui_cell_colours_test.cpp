// The per-cell colours beside the cell store: cells without a colour, blocks made on demand,
// rows far apart, columns coming and going.
#include <gtest/gtest.h>

#include <cstdint>

#include "gui/cell_colours.h"

namespace {

using gui::CellColours;

TEST(CellColours, CellsHaveNoColourUntilOneIsSet) {
    CellColours colours;
    EXPECT_TRUE(colours.Empty());
    EXPECT_EQ(colours.Get(0, 0), -1);
    EXPECT_FALSE(colours.RowHasColours(0));
    colours.Set(5000, 3, 0x123456);
    EXPECT_FALSE(colours.Empty());
    EXPECT_EQ(colours.Get(5000, 3), 0x123456);
    // The neighbours in the same row and in the row before must still read as none, so setting one
    // cell colours that cell alone.
    EXPECT_EQ(colours.Get(5000, 2), -1);
    EXPECT_EQ(colours.Get(4999, 3), -1);
    EXPECT_EQ(colours.Get(0, 3), -1);  // a block that was never made
    EXPECT_TRUE(colours.RowHasColours(5000));
    EXPECT_FALSE(colours.RowHasColours(5001));
    colours.Set(5000, 3, 0);  // black is a colour
    EXPECT_EQ(colours.Get(5000, 3), 0);
}

TEST(CellColours, NegativeCellsAreIgnoredAndReadAsNone) {
    CellColours colours;
    // Each call has one negative index beside a valid one, so row and column are each checked on
    // their own.
    colours.Set(-1, 0, 1);
    colours.Set(0, -1, 1);
    EXPECT_TRUE(colours.Empty());
    EXPECT_EQ(colours.Get(-1, 0), -1);
    EXPECT_EQ(colours.Get(0, -1), -1);
    EXPECT_FALSE(colours.RowHasColours(-1));
}

TEST(CellColours, AWiderColumnKeepsTheColoursSetBefore) {
    CellColours colours;
    colours.Set(1, 0, 10);
    colours.Set(2000, 1, 11);
    colours.Set(1, 9, 12);  // the rows get wider
    EXPECT_EQ(colours.Get(1, 0), 10);
    // Row 2000 is read as well as row 1, because widening must carry over the colours of rows
    // other than the one being set.
    EXPECT_EQ(colours.Get(2000, 1), 11);
    EXPECT_EQ(colours.Get(1, 9), 12);
    EXPECT_EQ(colours.Get(1, 10), -1);
}

TEST(CellColours, ColumnsComingAndGoingMoveTheColoursWithThem) {
    CellColours colours;
    for (int c = 0; c < 3; ++c) colours.Set(7, c, 100 + c);
    // Columns from 1 on move right by one: 100, 101, 102 becomes 100, none, 101, 102.
    colours.InsertColumn(1);
    EXPECT_EQ(colours.Get(7, 0), 100);
    EXPECT_EQ(colours.Get(7, 1), -1);
    EXPECT_EQ(colours.Get(7, 2), 101);
    EXPECT_EQ(colours.Get(7, 3), 102);
    // The colour 100 goes with its column and the gap moves to the front: none, 101, 102.
    colours.RemoveColumn(0);
    EXPECT_EQ(colours.Get(7, 0), -1);
    EXPECT_EQ(colours.Get(7, 1), 101);
    EXPECT_EQ(colours.Get(7, 2), 102);
    EXPECT_EQ(colours.Get(7, 3), -1);
    // Three columns are left, the first without a colour; removing them all must leave the store
    // empty without a call to Clear.
    colours.RemoveColumn(0);
    colours.RemoveColumn(0);
    colours.RemoveColumn(0);
    EXPECT_TRUE(colours.Empty());
    EXPECT_FALSE(colours.RowHasColours(7));
}

TEST(CellColours, ARowOfColoursIsAsItsCellsSetOneByOne) {
    CellColours byRow, byCell;
    const std::uint32_t first[] = {1, 2, 3};
    const std::uint32_t wider[] = {4, 5, 6, 7, 8};
    for (const int row : {0, 1023, 1024, 70000}) {
        byRow.SetRow(row, first, 3);
        for (int c = 0; c < 3; ++c) byCell.Set(row, c, first[c]);
    }
    byRow.SetRow(1024, wider, 5);  // the rows get wider, the colours set before stay
    for (int c = 0; c < 5; ++c) byCell.Set(1024, c, wider[c]);
    // These two calls have no counterpart in byCell, so a negative row and a count of zero must
    // change nothing.
    byRow.SetRow(-1, wider, 5);
    byRow.SetRow(3, wider, 0);
    // Rows -1, 3 and 1025 and column 5 were given no colour in either store.
    for (const int row : {-1, 0, 3, 1023, 1024, 1025, 70000})
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(byRow.Get(row, c), byCell.Get(row, c)) << "cell " << row << "," << c;
}

TEST(CellColours, ClearForgetsEveryColour) {
    CellColours colours;
    for (int r = 0; r < 3000; ++r) colours.Set(r, r % 4, 1);
    colours.Clear();
    EXPECT_TRUE(colours.Empty());
    for (int r = 0; r < 3000; ++r) EXPECT_EQ(colours.Get(r, r % 4), -1);
}

}  // namespace
