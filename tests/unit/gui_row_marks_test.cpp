// The marks as ranges, held to a plain flag per row: every change (marking, unmarking, turning
// a range) splits and joins ranges so that Marked, NextMarked and MarkedRangeEnd answer as the
// flags do,
// whatever the order of the changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "gui/row_marks.h"

namespace {

constexpr int kRows = 40;

void ExpectSameMarks(const gui::RowMarks& marks, const std::vector<bool>& flags, int step) {
    int next = -1;
    for (int row = 0; row < kRows; ++row) {
        ASSERT_EQ(marks.Marked(row), flags[row]) << "row " << row << " after step " << step;
        int rangeEnd = flags[row] ? row : -1;
        while (rangeEnd >= 0 && rangeEnd + 1 < kRows && flags[rangeEnd + 1]) ++rangeEnd;
        ASSERT_EQ(marks.MarkedRangeEnd(row), rangeEnd) << "row " << row << " after step " << step;
        if (flags[row]) {
            ASSERT_EQ(marks.NextMarked(next), row) << "after row " << next << ", step " << step;
            next = row;
        }
    }
    ASSERT_EQ(marks.NextMarked(next), -1) << "after the last marked row, step " << step;
}

TEST(RowMarks, RangesAnswerAsAFlagPerRowAfterAnyChanges) {
    std::mt19937 random(7);
    gui::RowMarks marks;
    marks.Grow(kRows);
    std::vector<bool> flags(kRows);
    for (int step = 0; step < 3000; ++step) {
        // Ranges that reach past either end are clamped to the rows.
        int first = static_cast<int>(random() % (kRows + 4)) - 2;
        int last = first + static_cast<int>(random() % 8);
        const bool on = random() % 2 == 0;
        if (random() % 5 == 0) {
            marks.Toggle(first, last);
            for (int row = std::max(first, 0); row <= std::min(last, kRows - 1); ++row)
                flags[row] = !flags[row];
        } else if (random() % 50 == 0) {
            marks.MarkOnly(first, last);
            flags.assign(kRows, false);
            for (int row = std::max(first, 0); row <= std::min(last, kRows - 1); ++row)
                flags[row] = true;
        } else {
            marks.SetMarked(first, last, on);
            for (int row = std::max(first, 0); row <= std::min(last, kRows - 1); ++row)
                flags[row] = on;
        }
        ExpectSameMarks(marks, flags, step);
    }
}

TEST(RowMarks, EveryRowMarkedLeavesTheLastFocusedAndTheFirstAsAnchorWhenNoneWas) {
    gui::RowMarks marks;
    marks.Grow(30'000'000);
    marks.SetEveryRow(true);
    EXPECT_TRUE(marks.Marked(0));
    EXPECT_TRUE(marks.Marked(29'999'999));
    EXPECT_EQ(marks.NextMarked(12'345'678), 12'345'679);
    EXPECT_EQ(marks.Focus(), 29'999'999);
    EXPECT_EQ(marks.Anchor(), 0);
    marks.SetMarked(5, false);
    EXPECT_EQ(marks.NextMarked(4), 6);
    marks.SetEveryRow(false);
    EXPECT_EQ(marks.NextMarked(-1), -1);
    EXPECT_EQ(marks.Focus(), -1);
    EXPECT_EQ(marks.Anchor(), 0);  // kept, as a list view keeps it

    gui::RowMarks focused;
    focused.Grow(5);
    focused.SetFocus(2);
    focused.SetEveryRow(true);
    EXPECT_EQ(focused.Anchor(), 2);  // the anchor the first focus gave stays
}

}  // namespace
