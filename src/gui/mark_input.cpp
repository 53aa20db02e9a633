// The rules of a multi-selection report list view for clicks and keys, on the program's own
// marks.
#include "gui/mark_input.h"

#include <algorithm>

#include "gui/gui.h"

namespace gui {

namespace {

// Characters typed closer together than this search for what they spell together.
constexpr unsigned long kTypingPause = 450;

// Bytes are compared through the table. The casts matter where char is signed: a byte above 127
// would otherwise index before the table. An empty prefix matches every text.
bool BeginsWith(std::string_view text, std::string_view prefix, const unsigned char* lower) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (lower[static_cast<unsigned char>(text[i])] !=
            lower[static_cast<unsigned char>(prefix[i])])
            return false;
    return true;
}

}  // namespace

// For any other key the result is false and `key` is left as it was.
bool MarkKeyOf(int virtualKey, MarkKey& key) {
    // clang-format off
    switch (virtualKey) {
        case KeyUp:       key = MarkKey::Up;       return true;
        case KeyDown:     key = MarkKey::Down;     return true;
        case KeyHome:     key = MarkKey::Home;     return true;
        case KeyEnd:      key = MarkKey::End;      return true;
        case KeyPageUp:   key = MarkKey::PageUp;   return true;
        case KeyPageDown: key = MarkKey::PageDown; return true;
        case KeySpace:    key = MarkKey::Space;    return true;
        default:          return false;
    }
    // clang-format on
}

void MarkInput::SelectAlone(RowMarks& marks, int row) {
    marks.MarkOnly(row, row);
    marks.SetFocus(row);
    // Set explicitly, because SetFocus gives the anchor to a row only when there is neither focus
    // nor anchor.
    marks.SetAnchor(row);
}

// The anchor stays where it is, so repeated Shift+clicks turn about it: with the anchor at 5, a
// click on 8 marks 5 to 8 and one on 2 then marks 2 to 5. Without an anchor the row stands in for
// it.
void MarkInput::SelectFromAnchor(RowMarks& marks, int row) {
    const int anchor = marks.Anchor() < 0 ? row : marks.Anchor();
    marks.MarkOnly(std::min(anchor, row), std::max(anchor, row));
    marks.SetFocus(row);
}

int MarkInput::LeftPress(RowMarks& marks, int row, bool shift, bool ctrl) {
    buttonDown_ = true;
    pressedRow_ = -1;
    pressedOnSpace_ = !marks.Valid(row);
    dragging_ = false;
    if (!marks.Valid(row)) {
        // Only the marks go; focus and anchor stay for a later Shift+click or key.
        if (!shift && !ctrl) marks.UnmarkAll();
        return -1;
    }
    if (ctrl && shift) {
        // Marks are added to those already there, and the anchor moves along, unlike with Shift
        // alone. After a Ctrl+click that marked row 3, Ctrl+Shift+click on 6 marks 3 to 6 and
        // makes 6 the anchor.
        if (ctrlClickMarked_) {
            const int anchor = marks.Anchor() < 0 ? row : marks.Anchor();
            marks.SetMarked(std::min(anchor, row), std::max(anchor, row), true);
        } else {
            marks.SetMarked(row, true);
        }
        marks.SetFocus(row);
        marks.SetAnchor(row);
    } else if (ctrl) {
        ctrlClickMarked_ = !marks.Marked(row);
        marks.SetMarked(row, ctrlClickMarked_);
        marks.SetFocus(row);
        marks.SetAnchor(row);
    } else if (shift) {
        SelectFromAnchor(marks, row);
    } else if (marks.Marked(row)) {
        marks.SetFocus(row);
        pressedRow_ = row;
    } else {
        SelectAlone(marks, row);
    }
    return row;
}

void MarkInput::LeftDrag(RowMarks& marks, int first, int last) {
    if (!buttonDown_) return;
    if (!dragging_) {
        dragging_ = true;
        // Taken at the first move, after LeftPress has cleared the marks or, with Shift or Ctrl,
        // kept them.
        beforeFrame_ = marks;
    }
    if (!pressedOnSpace_) return;
    // Each move starts again from the copy, so rows the frame has left get their old marks back.
    // With row 2 marked, a frame over 1 to 3 leaves 1 and 3 marked; shrunk to row 1, it leaves 1
    // and 2.
    marks = beforeFrame_;
    marks.Toggle(first, last);
}

void MarkInput::LeftRelease(RowMarks& marks, int row) {
    if (!buttonDown_) return;
    buttonDown_ = false;
    dragging_ = false;
    beforeFrame_.Reset();
    // The first test keeps a release on empty space (-1) from matching a pressedRow_ of -1, which
    // means nothing is pending.
    if (pressedRow_ >= 0 && row == pressedRow_) SelectAlone(marks, row);
    pressedRow_ = -1;
}

int MarkInput::RightPress(RowMarks& marks, int row, bool shift, bool ctrl) {
    if (!marks.Valid(row)) {
        marks.UnmarkAll();
        return -1;
    }
    marks.SetFocus(row);
    // A right press on a marked row keeps all marks, and with Shift or Ctrl held only the focus
    // moves.
    if (!shift && !ctrl && !marks.Marked(row)) SelectAlone(marks, row);
    return row;
}

// Works out the row the key leads to, -1 for none, and leaves the marking to MoveTo, which also
// turns away rows past the end.
int MarkInput::Key(RowMarks& marks, MarkKey key, bool shift, bool ctrl, const GridView& view) {
    const int rows = marks.Rows();
    const int focus = marks.Focus();
    const int page = std::max(view.rowsPerPage, 1);
    int row = -1;
    switch (key) {
        case MarkKey::Space:
            row = focus;
            break;
        case MarkKey::Home:
            if (rows > 0) row = 0;
            break;
        case MarkKey::End:
            if (rows > 0) row = rows - 1;
            break;
        case MarkKey::Up:
            row = focus >= 0 ? focus - 1 : -1;
            break;
        case MarkKey::Down:
            // Without a focus (-1) this gives row 0; on the last row it gives a row that MoveTo
            // refuses.
            row = focus + 1;
            break;
        case MarkKey::PageUp:
            // Goes to the top row shown first, and a page further only from there. With topRow 20
            // and a page of 10, focus 25 goes to 20, then to 11.
            row = std::max(focus == view.topRow ? view.topRow - page + 1 : view.topRow, 0);
            break;
        case MarkKey::PageDown: {
            const int bottom = view.topRow + page - 1;
            // The same downwards: focus 25 goes to 29, then to 38. In an empty grid the limit is
            // -1, so nothing happens.
            row = std::min(focus == bottom ? focus + page - 1 : bottom, rows - 1);
            break;
        }
    }
    const bool space = key == MarkKey::Space;
    // A key that leads back to the focused row changes no marks; Space acts on that very row and
    // is let through.
    if (row < 0 || (row == focus && !space)) return -1;
    return MoveTo(marks, row, shift, ctrl, space);
}

// Where a key takes the focus: without modifiers the row is marked alone; with Shift the rows
// from the anchor are; with Ctrl only the focus moves, and Ctrl+Space turns the row's mark.
int MarkInput::MoveTo(RowMarks& marks, int row, bool shift, bool ctrl, bool space) {
    if (!marks.Valid(row)) return -1;
    if (!shift && !ctrl) {
        // Tested before Ctrl alone, so Shift with Ctrl extends from the anchor as Shift does.
        SelectAlone(marks, row);
    } else if (shift) {
        SelectFromAnchor(marks, row);
    } else {
        if (space) {
            const bool marked = !marks.Marked(row);
            marks.SetMarked(row, marked);
            if (marked) marks.SetAnchor(row);
        }
        marks.SetFocus(row);
    }
    return row;
}

int MarkInput::Character(RowMarks& marks, char typed, unsigned long tick,
                         const FirstCell& firstCell, const unsigned char* lower) {
    if (static_cast<unsigned char>(typed) <= ' ' || marks.Rows() == 0) return -1;
    // The pause is measured from the previous character, not the first. Unsigned subtraction keeps
    // it right when the clock wraps round to 0.
    if (typedBefore_ && tick - lastTypedAt_ < kTypingPause) {
        typed_ += typed;
        // Once 0 it stays 0 until a pause starts a new search.
        if (repeatedChar_ != typed) repeatedChar_ = 0;
    } else {
        typed_.assign(1, typed);
        repeatedChar_ = typed;
    }
    typedBefore_ = true;
    lastTypedAt_ = tick;
    const int row = FindTyped(marks, firstCell, lower);
    if (row < 0) return -1;
    return MoveTo(marks, row, false, false, false);
}

// From the focused row on when more than one character was typed, else from the row after it,
// round to the top: the first row that begins with all that was typed; failing that, while one
// character is typed over and over, the first that begins with it.
int MarkInput::FindTyped(const RowMarks& marks, const FirstCell& firstCell,
                         const unsigned char* lower) const {
    const int rows = marks.Rows();
    int start = 0;
    if (marks.Focus() >= 0 && rows > 1) {
        // One character looks past the focused row, so typing it again after a pause moves on; a
        // longer text may still fit the focused row, which is therefore tried first.
        start = typed_.size() > 1 ? marks.Focus() : marks.Focus() + 1;
        if (start == rows) start = 0;
    }
    int firstLetterMatch = -1;
    for (int i = 0; i < rows; ++i) {
        const int row = (start + i) % rows;
        const std::string_view cell = firstCell(row);
        // A match of the whole text wins even over an earlier first-letter match: for "aa",
        // "aaron" is taken although "alan" was passed before it.
        if (BeginsWith(cell, typed_, lower)) return row;
        if (firstLetterMatch < 0 && repeatedChar_ != 0 &&
            BeginsWith(cell, std::string_view(&repeatedChar_, 1), lower))
            firstLetterMatch = row;
    }
    return firstLetterMatch;
}

void MarkInput::Forget() {
    pressedRow_ = -1;
    // A drag or release that still arrives for the old press is then ignored.
    buttonDown_ = false;
    dragging_ = false;
    beforeFrame_.Reset();
    typed_.clear();
    repeatedChar_ = 0;
    typedBefore_ = false;
}

}  // namespace gui
