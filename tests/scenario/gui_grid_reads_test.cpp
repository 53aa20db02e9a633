// What the copy reads of a list in one call: the run of selected rows from a row, and the bytes
// of the texts of a run of rows. On a grid and on a check-box list both answer as the rows
// read one by one (GridNextSelectedRow, GridRowCells) do.
#include <cstdint>
#include <string_view>

#include "../support/program_fixture.h"

namespace {

constexpr int kReadsWindow = 91;
constexpr int kReadsGrid = 910;
constexpr int kReadsCheckList = 911;
constexpr std::string_view kReadsCells[] = {"a", "", "ccc", "dd", "e"};
constexpr int kReadsRows = 5;

class GridReadsTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        ASSERT_NE(gui::OpenWindow(kReadsWindow, 300, 400, "lists"), 0u) << "window not opened";
        ASSERT_TRUE(gui::CreateGrid(kReadsWindow, kReadsGrid, 0, 0, 300, 200, "cells", 100));
        ASSERT_TRUE(
            gui::CreateCheckList(kReadsWindow, kReadsCheckList, 0, 200, 300, 200, "cells", 100));
        for (const int list : {kReadsGrid, kReadsCheckList})
            for (const std::string_view cell : kReadsCells)
                ASSERT_TRUE(gui::GridAppendRow(list, &cell, 1));
    }
};

TEST_F(GridReadsTest, SelectedRunsAndTextBytesAnswerAsTheRowsReadOneByOne) {
    for (const int list : {kReadsGrid, kReadsCheckList}) {
        for (const int row : {0, 2, 3}) gui::GridSetRowSelected(list, row, true);
        ASSERT_EQ(gui::GridNextSelectedRow(list, 0), 2) << "list " << list;
        const int runEnds[kReadsRows] = {0, -1, 3, 3, -1};
        for (int row = 0; row < kReadsRows; ++row)
            EXPECT_EQ(gui::GridSelectedRunEnd(list, row), runEnds[row])
                << "list " << list << ", row " << row;

        EXPECT_EQ(gui::GridRowsTextBytes(list, 0, kReadsRows - 1, 1), 7u) << "list " << list;
        EXPECT_EQ(gui::GridRowsTextBytes(list, 1, 2, 1), 3u) << "list " << list;
        EXPECT_EQ(gui::GridRowsTextBytes(list, -2, 1, 1), 1u) << "list " << list;
        EXPECT_EQ(gui::GridRowsTextBytes(list, 0, kReadsRows - 1, 0), 0u) << "list " << list;

        // The same from the rows read one by one: the selection as the list reports it (a
        // check-box list's control holds it) and each row's cells.
        std::uint64_t bytes = 0;
        for (int row = 0; row < kReadsRows; ++row) {
            int end = gui::GridNextSelectedRow(list, row - 1) == row ? row : -1;
            while (end >= 0 && gui::GridNextSelectedRow(list, end) == end + 1) ++end;
            EXPECT_EQ(gui::GridSelectedRunEnd(list, row), end)
                << "list " << list << ", row " << row;
            std::string_view cell;
            gui::GridRowCells(list, row, &cell, 1);
            bytes += cell.size();
        }
        EXPECT_EQ(gui::GridRowsTextBytes(list, 0, kReadsRows - 1, 1), bytes) << "list " << list;
    }
}

}  // namespace
