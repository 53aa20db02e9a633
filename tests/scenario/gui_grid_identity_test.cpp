// A grid is reached by its number: after the grid under a number is destroyed, calls on the
// number reach nothing, and after it is made again they reach the new grid, however many
// calls went to the old one just before.
#include <string>
#include <string_view>

#include "../support/program_fixture.h"

namespace {

constexpr int kSpareWindow = 90;
constexpr int kSpareGrid = 900;

class GridIdentityTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        OpenSpareGrid();
    }

    static void OpenSpareGrid() {
        ASSERT_NE(gui::OpenWindow(kSpareWindow, 300, 200, "spare"), 0u) << "window not opened";
        MakeGrid();
    }

    static void MakeGrid() {
        ASSERT_TRUE(gui::CreateGrid(kSpareWindow, kSpareGrid, 0, 0, 300, 200, "cells", 100))
            << "grid not created";
    }

    static bool Append(std::string_view cell) { return gui::GridAppendRow(kSpareGrid, &cell, 1); }
};

TEST_F(GridIdentityTest, AppendsAfterTheGridIsMadeAgainGoToTheNewGrid) {
    ASSERT_TRUE(Append("old 1"));
    ASSERT_TRUE(Append("old 2"));
    MakeGrid();
    EXPECT_EQ(gui::GridRowCount(kSpareGrid), 0) << "the new grid starts empty";
    ASSERT_TRUE(Append("new"));
    EXPECT_EQ(gui::GridRowCount(kSpareGrid), 1);
    EXPECT_EQ(gui::GridCell(kSpareGrid, 0, 0), "new");
}

TEST_F(GridIdentityTest, AppendsAfterTheGridsWindowClosedReachNothingUntilItIsMadeAgain) {
    ASSERT_TRUE(Append("old"));
    gui::CloseAppWindow(kSpareWindow);
    EXPECT_FALSE(Append("lost")) << "an append reached a destroyed grid";
    EXPECT_EQ(gui::GridRowCount(kSpareGrid), 0);
    OpenSpareGrid();
    ASSERT_TRUE(Append("new"));
    EXPECT_EQ(gui::GridRowCount(kSpareGrid), 1);
    EXPECT_EQ(gui::GridCell(kSpareGrid, 0, 0), "new");
}

}  // namespace
