// The search over the result grid: one matching rule (the search term, lower-cased by the
// ANSI rule, anywhere inside the cell lower-cased the same way) and the three ways of
// looking: the first match, the next row with matches, and all matches at once. The search
// never selects rows, never changes a cell's text and reports nothing, but that the user
// stopped Find all.
#include "tools/find.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/app_state.h"
#include "base/ids.h"
#include "base/pump.h"
#include "base/status.h"
#include "gui/gui.h"
#include "sys/sys.h"
#include "tools/result_row.h"

namespace {

// Matches cells against a lowered term without lowering a copy of each cell: every cell
// byte goes through the lower-casing table as it is compared. Grids hold millions of cells.
class TermMatcher {
  public:
    explicit TermMatcher(std::string_view loweredTerm)
        : term_(reinterpret_cast<const unsigned char*>(loweredTerm.data())),
          size_(loweredTerm.size()),
          lower_(sys::AnsiLowerTable()) {}

    bool operator()(std::string_view cell) const {
        if (size_ == 0 || cell.size() < size_) return false;
        const auto* text = reinterpret_cast<const unsigned char*>(cell.data());
        const unsigned char first = term_[0];
        const std::size_t lastStart = cell.size() - size_;
        for (std::size_t i = 0; i <= lastStart; ++i) {
            if (lower_[text[i]] != first) continue;
            std::size_t j = 1;
            while (j < size_ && lower_[text[i + j]] == term_[j]) ++j;
            if (j == size_) return true;
        }
        return false;
    }

  private:
    const unsigned char* term_;
    std::size_t size_;
    const unsigned char* lower_;
};

std::string LoweredFindText() {
    std::string text = gui::GadgetText(FindCombo);
    sys::LowerAnsi(text);
    return text;
}

}  // namespace

void FindFirstMatch() {
    AppState.SearchEnd = gui::GridRowCount(ResultList);
    AppState.SearchTerm = LoweredFindText();
    gui::SetGadgetText(FindCombo, "");
    gui::GridSetCellColour(ResultList, AppState.MatchRow, AppState.MatchColumn, NormalColour);
    const TermMatcher matches(AppState.SearchTerm);
    const int rows = AppState.ResultRowCount;
    const int columns = AppState.ResultColumnCount;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (!matches(gui::GridCell(ResultList, row, column))) continue;
            gui::GridEnsureVisible(ResultList, row);
            gui::GridSetCellColour(ResultList, row, column, HighlightColour);
            AppState.MatchColumn = column;
            AppState.MatchRow = row;
            return;
        }
    }
}

void FindNextMatch() {
    const TermMatcher matches(AppState.SearchTerm);
    const int columns = AppState.ResultColumnCount;
    for (int row = AppState.MatchRow; row < AppState.SearchEnd; ++row) {
        bool found = false;
        for (int column = 0; column < columns; ++column) {
            if (!matches(gui::GridCell(ResultList, row, column))) continue;
            gui::GridSetCellColour(ResultList, row, column, HighlightColour);
            found = true;
        }
        if (found) {
            gui::GridEnsureVisible(ResultList, row);
            AppState.MatchRow = row + 1;
            return;
        }
    }
}

// Every match scrolls its row into view. Only where the grid ends up counts: matches come in
// rising row order, and bringing each into view with the least scrolling leaves the grid where
// bringing in the first and then the last leaves it. Two scrolls instead of one per match
// keep the scan of millions of cells fast. The scan pumps once per row, so the windows stay
// painted and the stop key ends it; the rows scanned by then keep their colours.
void FindAllMatches() {
    AppState.SearchTerm = LoweredFindText();
    const TermMatcher matches(AppState.SearchTerm);
    const int rows = AppState.ResultRowCount;
    const int columns = AppState.ResultColumnCount;
    int firstMatchRow = -1, lastMatchRow = -1;
    ResultRow cells;
    std::vector<std::uint32_t> colours(static_cast<std::size_t>(columns));
    int row = 0;
    for (; row < rows; ++row) {
        PumpEvents();
        if (StopRequested()) break;
        const std::vector<std::string_view>& cell = cells.Cells(row);
        bool found = false;
        for (int column = 0; column < columns; ++column) {
            // Normal, or right away the highlight: the same cell painted once, not twice.
            const bool match = matches(cell[static_cast<std::size_t>(column)]);
            colours[static_cast<std::size_t>(column)] = match ? HighlightColour : NormalColour;
            found = found || match;
        }
        gui::GridSetRowColours(ResultList, row, colours.data(), columns);
        if (!found) continue;
        if (firstMatchRow < 0) firstMatchRow = row;
        lastMatchRow = row;
    }
    if (firstMatchRow >= 0) gui::GridEnsureVisible(ResultList, firstMatchRow);
    if (lastMatchRow != firstMatchRow) gui::GridEnsureVisible(ResultList, lastMatchRow);
    if (row < rows)
        ShowStatus(StatusInfo, "Find all was stopped by the user after " + std::to_string(row) +
                                   " of " + std::to_string(rows) + " lines");
}
