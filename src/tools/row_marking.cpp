// Marking the rows of the result grid (the grid's own selection) and copying the marked
// rows to the clipboard: one line per row, each cell followed by "|", CR LF after every line.
#include "tools/row_marking.h"

#include <string>

#include "app/app_state.h"
#include "app/ids.h"
#include "app/status.h"
#include "gui/gui.h"

void MarkAllRows() {
    gui::SetFocus(ResultList);
    for (int row = 0; row < AppState.ResultRowCount; ++row) {
        gui::GridSetRowSelected(ResultList, row, true);
        gui::GridSetRowFocused(ResultList, row, true);  // one row holds it: the last ends with it
    }
    ShowStatus(StatusInfo, std::to_string(AppState.ResultRowCount) + " Item(s) tagged");
}

void UnmarkAllRows() {
    for (int row = 0; row < AppState.ResultRowCount; ++row) {
        gui::GridSetRowSelected(ResultList, row, false);
        gui::GridSetRowFocused(ResultList, row, false);
    }
    ShowStatus(StatusInfo, std::to_string(AppState.ResultRowCount) + " Item(s) untagged");
}

void CopyMarkedRows() {
    if (AppState.ResultRowCount == 0) {
        ShowStatus(StatusInfo, "There is nothing marked to copy from!!");
        return;
    }
    std::string text;
    int count = 0;
    for (int row = 0; row < AppState.ResultRowCount; ++row) {
        if (!gui::GridRowSelected(ResultList, row)) continue;
        ++count;
        for (int column = 0; column < AppState.ResultColumnCount; ++column) {
            text += gui::GridCell(ResultList, row, column);
            text += '|';
        }
        text += "\r\n";
    }
    // Also an empty text: with nothing marked the clipboard is emptied.
    switch (gui::SetClipboardText(text)) {
        case gui::ClipboardResult::Placed:
            // Appended piece by piece: g++ 12 warns falsely on "[" + std::to_string(...).
            ShowStatus(StatusInfo, std::string("[").append(std::to_string(count)) +
                                       "] lines copied to the clipboard");
            break;
        case gui::ClipboardResult::CannotOpen:
            ShowStatus(
                StatusError,
                "Cannot put the marked lines on the clipboard, another program holds it open");
            break;
        case gui::ClipboardResult::NoMemory:
            ShowStatus(StatusError,
                       "Cannot put the marked lines on the clipboard, there is not enough memory");
            break;
    }
}
