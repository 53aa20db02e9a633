// A plain multi-selection report list view, driven with the same input as the result grid, to
// tell what the marks should be after it: the grid copies that control's rules, so the
// control, not a value written down, says what is right. Only the Win32 tests have one; the
// headless build answers that there is none.
#pragma once

#include <optional>
#include <string>
#include <vector>

// One step of the user's input on a grid.
struct GridStep {
    enum Kind { Click, RightClick, DoubleClick, Drag, Key, MarkAll, UnmarkAll };
    Kind kind = Click;
    int row = 0;  // mouse: the row (past the last one: the empty space below); Key: the key
    int modifiers = 0;
    int toRow = 0;  // Drag: where the button is let go
};

// What the marks are after the input: the marked rows in order, the focused row and the anchor
// (-1 for none).
struct MarksOutcome {
    std::vector<int> marked;
    int focus = -1;
    int anchor = -1;
    bool operator==(const MarksOutcome&) const = default;
};

// The outcome of the steps on a list view of the program's main window that holds `rows` (the
// texts of each row's cells) and looks as the result grid does (size, font, columns), each
// step given as the test driver gives it to the grid; nothing where there is no such control.
std::optional<MarksOutcome> ReferenceListOutcome(const std::vector<std::vector<std::string>>& rows,
                                                 const std::vector<GridStep>& steps);
