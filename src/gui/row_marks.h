// The marks of a grid's rows, kept by the program for both backends: which rows are marked
// (as ranges), which row holds the focus and which is the anchor that a Shift+click or
// Shift+arrow extends from. The grid draws the marks from here and its input changes them
// here (mark_input.h); the control's own selection is never used. Marking or unmarking every
// row costs the same at three rows as at thirty million, and the reads a copy or a search
// makes per marked row (Marked, NextMarked) take a look-up among the ranges, not a walk over
// the rows.
#pragma once

#include <map>

namespace gui {

class RowMarks {
  public:
    int Rows() const { return rows_; }
    // No rows, no marks, no focus, no anchor.
    void Reset() { *this = RowMarks(); }
    // Rows were appended: the grid now holds `rows` rows, the new ones unmarked.
    void Grow(int rows) { rows_ = rows; }

    bool Marked(int row) const;
    // The first marked row after `afterRow` (-1: from the top), or -1 when there is none.
    int NextMarked(int afterRow) const;
    // The last row of the marked range that holds `row`, or -1 when `row` is not marked.
    int MarkedRangeEnd(int row) const;
    bool AnyMarked() const { return !ranges_.empty(); }

    // Marks or unmarks the rows first to last (inclusive, clamped to the rows held).
    void SetMarked(int first, int last, bool marked);
    void SetMarked(int row, bool marked) { SetMarked(row, row, marked); }
    // Every row unmarked but first to last, which are marked.
    void MarkOnly(int first, int last);
    void UnmarkAll() { ranges_.clear(); }
    // Turns the marks of the rows first to last (clamped to the rows held): marked ones are
    // unmarked, the others marked.
    void Toggle(int first, int last);
    // As giving every row, from the first, its mark and the focus in turn (on: every row marked,
    // the last focused), or taking both from each (off: none marked or focused).
    void SetEveryRow(bool on);

    int Focus() const { return focus_; }
    // Gives the focus to the row (-1: to none). As a list view does, a row that takes the focus
    // while no row has it and there is no anchor becomes the anchor too.
    void SetFocus(int row);
    int Anchor() const { return anchor_; }
    void SetAnchor(int row) { anchor_ = Valid(row) ? row : -1; }

    bool Valid(int row) const { return row >= 0 && row < rows_; }

  private:
    // The marked rows: first row of a range -> its last row. The ranges neither overlap nor
    // touch.
    std::map<int, int> ranges_;
    int rows_ = 0;
    int focus_ = -1;
    int anchor_ = -1;
};

}  // namespace gui
