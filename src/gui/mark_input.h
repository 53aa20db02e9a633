// What the user's clicks and keys do to a grid's marks (row_marks.h), by the rules of a
// multi-selection report list view: both backends hand their grid's input to this, so that the
// marks change the same way on each, and the Win32 grid never lets its control change a
// selection of its own. The tests hold these rules against a real list view driven with the
// same input.
//
// Rows are the ones under the mouse (-1: the empty space below or beside the rows). Keys come
// with the modifiers held; the view (the first row shown, the rows that fit) is the grid's as
// the key arrives. Each call answers the row to scroll into view, or -1.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "gui/row_marks.h"

namespace gui {

enum class MarkKey { Up, Down, Home, End, PageUp, PageDown, Space };

// The key that moves or turns the marks for a virtual key (gui.h's numbers, the system's), if
// any.
bool MarkKeyOf(int virtualKey, MarkKey& key);

struct GridView {
    int topRow = 0;
    int rowsPerPage = 1;  // rows fully shown, at least 1
};

// The text of a row's first cell, which typed characters are matched against.
using FirstCell = std::function<std::string_view(int row)>;

class MarkInput {
  public:
    // The left button pressed on a row (or on empty space), with Shift and Ctrl as held.
    int LeftPress(RowMarks& marks, int row, bool shift, bool ctrl);
    // The mouse moved with the left button held, farther from where it was pressed than a
    // click may wander. After a press on empty space the frame dragged since covers the rows
    // first to last (none: first > last), whose marks are turned from what they were when the
    // frame began; after a press on a row, the marks stay (the row is being dragged).
    void LeftDrag(RowMarks& marks, int first, int last);
    // The left button let go over a row (or empty space).
    void LeftRelease(RowMarks& marks, int row);
    // The right button pressed on a row (or empty space).
    int RightPress(RowMarks& marks, int row, bool shift, bool ctrl);
    int Key(RowMarks& marks, MarkKey key, bool shift, bool ctrl, const GridView& view);
    // A typed character: the next row, from the focus on, whose first cell begins with what
    // was typed within the last moment (`tick` is a clock in milliseconds), is marked alone.
    // Case is ignored by `lower`, the system's table of 256 lower-case bytes.
    int Character(RowMarks& marks, char typed, unsigned long tick, const FirstCell& firstCell,
                  const unsigned char* lower);
    // The grid was cleared: no press is pending and nothing typed counts any more.
    void Forget();

  private:
    // Marks the row alone, focuses it and makes it the anchor.
    static void SelectAlone(RowMarks& marks, int row);
    // Marks the rows from the anchor to the row and no others; the row takes the focus.
    static void SelectFromAnchor(RowMarks& marks, int row);
    int MoveTo(RowMarks& marks, int row, bool shift, bool ctrl, bool space);
    int FindTyped(const RowMarks& marks, const FirstCell& firstCell,
                  const unsigned char* lower) const;

    // A plain press on a marked row marks it alone only when the button is let go on it.
    int pressedRow_ = -1;
    bool buttonDown_ = false;
    bool pressedOnSpace_ = false;
    bool dragging_ = false;
    RowMarks beforeFrame_;  // the marks as the dragged frame began
    // Whether the last Ctrl+click marked its row: a Ctrl+Shift+click then marks the range
    // from the anchor, else only its own row.
    bool ctrlClickMarked_ = true;
    std::string typed_;
    char repeatedChar_ = 0;  // the one character typed over and over so far, else 0
    unsigned long lastTypedAt_ = 0;
    bool typedBefore_ = false;
};

}  // namespace gui
