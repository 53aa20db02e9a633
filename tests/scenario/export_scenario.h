// What the export and dump scenarios share: a running program with a database open, and the
// user's moves on the export window (open it, choose the delimiter and separator, tick rows,
// press "Export now" and answer the save dialog).
#pragma once

#include <string>
#include <vector>

#include "db_scenario.h"

// Entries of the two drop-down lists, by index.
enum DelimiterEntry { DoubleQuote = 0, SingleQuote = 1 };
enum SeparatorEntry { Space = 0, Tab = 1, Comma = 2, VerticalBar = 3 };

class ExportScenario : public DbScenario {
  protected:
    void OpenExport() {
        gui::driver::Click(ExportButton);
        Idle();
    }

    static void Choose(int delimiter, int separator) {
        if (delimiter >= 0) gui::driver::ChooseEntry(DelimiterCombo, delimiter);
        if (separator >= 0) gui::driver::ChooseEntry(SeparatorCombo, separator);
    }

    void TickAll() {
        gui::driver::PressKey('T', gui::ModControl);
        Idle();
    }

    // Presses "Export now" with the save dialog answering `path` ("" = cancelled).
    void ExportTo(const std::string& path) {
        gui::driver::AnswerNextSaveDialog(path);
        gui::driver::Click(ExportNowButton);
        Idle();
    }

    static std::vector<std::string> ExportRows() {
        std::vector<std::string> rows;
        for (int r = 0; r < gui::GridRowCount(ExportColumnList); ++r)
            rows.emplace_back(gui::GridCell(ExportColumnList, r, 0));
        return rows;
    }

    static std::vector<bool> Ticks() {
        std::vector<bool> ticks;
        for (int r = 0; r < gui::GridRowCount(ExportColumnList); ++r)
            ticks.push_back(gui::GridChecked(ExportColumnList, r));
        return ticks;
    }
};
