// The marked rows as ranges: a change splits or joins at most the ranges at its two ends and
// erases those between.
#include "gui/row_marks.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace gui {

// Only the last range starting at or before the row can hold it. With ranges 2-5 and 8-9, row 6
// finds 2-5, which ends too early.
bool RowMarks::Marked(int row) const {
    auto after = ranges_.upper_bound(row);
    if (after == ranges_.begin()) return false;
    return std::prev(after)->second >= row;
}

int RowMarks::NextMarked(int afterRow) const {
    const int row = std::max(afterRow + 1, 0);
    if (row >= rows_) return -1;
    auto after = ranges_.upper_bound(row);
    if (after != ranges_.begin() && std::prev(after)->second >= row) return row;
    // Grow changes only the row count, so a range beyond it is not reported.
    return after != ranges_.end() && after->first < rows_ ? after->first : -1;
}

int RowMarks::MarkedRangeEnd(int row) const {
    if (!Valid(row)) return -1;
    const auto after = ranges_.upper_bound(row);
    if (after == ranges_.begin() || std::prev(after)->second < row) return -1;
    return std::min(std::prev(after)->second, rows_ - 1);
}

// Handles the range that starts at or before `first`, then those starting after it, keeping the
// ranges apart as the map requires.
void RowMarks::SetMarked(int first, int last, bool marked) {
    first = std::max(first, 0);
    last = std::min(last, rows_ - 1);
    if (first > last) return;
    // Grown by the ranges that touch or overlap it, when marking; cut out, when not.
    int from = first;
    int to = last;
    auto it = ranges_.upper_bound(first);
    if (it != ranges_.begin()) {
        auto before = std::prev(it);
        // A range ending just before `first` touches the new one and is joined to it when marking.
        if (before->second >= first - 1) {
            if (marked) {
                from = before->first;
                to = std::max(to, before->second);
                it = ranges_.erase(before);
            } else if (before->second >= first) {
                const int end = before->second;
                before->second = first - 1;
                if (before->second < before->first) ranges_.erase(before);
                // What lay beyond `last` becomes a range of its own: unmarking 4 to 6 in 2-9
                // leaves 2-3 and 7-9.
                if (end > last) ranges_.emplace(last + 1, end);
            }
        }
    }
    // When marking, a range starting at last + 1 is joined too: marking 4 to 6 between 2-3 and 7-9
    // gives 2-9.
    while (it != ranges_.end() && it->first <= last + (marked ? 1 : 0)) {
        if (it->second > last) {
            if (marked) {
                to = it->second;
            } else {
                // The piece starts after `last`, so the loop ends when it comes to it.
                ranges_.emplace(last + 1, it->second);
            }
        }
        it = ranges_.erase(it);
    }
    if (marked) ranges_.emplace(from, to);
}

void RowMarks::Toggle(int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, rows_ - 1);
    if (first > last) return;
    // Noted before anything changes, since SetMarked alters the ranges that NextMarked reads. With
    // 2-3 marked, toggling 1 to 5 leaves 1 and 4-5.
    std::vector<std::pair<int, int>> wereMarked;
    for (int row = NextMarked(first - 1); row >= 0 && row <= last;) {
        // The range before upper_bound exists because NextMarked found `row` marked.
        const int end = std::min(std::prev(ranges_.upper_bound(row))->second, last);
        wereMarked.emplace_back(row, end);
        row = NextMarked(end);
    }
    SetMarked(first, last, true);
    for (const auto& [from, to] : wereMarked) SetMarked(from, to, false);
}

void RowMarks::MarkOnly(int first, int last) {
    ranges_.clear();
    SetMarked(first, last, true);
}

void RowMarks::SetEveryRow(bool on) {
    if (!on || rows_ == 0) {
        UnmarkAll();
        SetFocus(-1);
        return;
    }
    MarkOnly(0, rows_ - 1);
    // Without focus or anchor, this makes row 0 the anchor; going straight to the last row would
    // make that one the anchor.
    SetFocus(0);
    SetFocus(rows_ - 1);
}

void RowMarks::SetFocus(int row) {
    if (!Valid(row)) {
        // The anchor is kept, so a later focus does not replace it.
        focus_ = -1;
        return;
    }
    if (focus_ < 0 && anchor_ < 0) anchor_ = row;
    focus_ = row;
}

}  // namespace gui
