// Marking the rows of the result grid (the grid's marks, its selected rows) and copying the marked
// rows to the clipboard: one line per row, each cell followed by "|", CR LF after every line.
// The copy measures its text first and writes it once, straight into the clipboard's memory,
// so a large marking needs the text's memory once and nothing that grows.
#include "tools/row_marking.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "base/app_state.h"
#include "base/ids.h"
#include "base/pump.h"
#include "base/status.h"
#include "gui/gui.h"
#include "tools/result_row.h"

namespace {

constexpr char NothingMarkedMessage[] = "There is nothing marked to copy from!!";
constexpr char CopyStoppedMessage[] =
    "The copy was stopped by the user, the clipboard keeps what it held";

constexpr char CannotOpenMessage[] =
    "Cannot put the marked lines on the clipboard, another program holds it open";
constexpr char NoMemoryMessage[] =
    "Cannot put the marked lines on the clipboard, there is not enough memory";
constexpr char RefusedMessage[] =
    "Cannot put the marked lines on the clipboard, the system did not take the text";

// Consecutive marked rows, first to last. The marks are read once, as runs: the text is
// measured over them and then written from them, so both passes cover the same rows even
// when the user changes the marks while the copy keeps the windows painted.
struct RowRun {
    int first = 0;
    int last = 0;
};

char* WriteLine(const std::vector<std::string_view>& cells, char* out) {
    for (const std::string_view cell : cells) {
        if (!cell.empty()) std::memcpy(out, cell.data(), cell.size());  // an empty view may be null
        out += cell.size();
        *out++ = '|';
    }
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

// Rows measured between two looks at the queue. The grid sums a row's text from the lengths
// it keeps, 6 ns a row of 8 cells natively: a slice takes 0.4 ms, and under qemu, some fifteen
// times slower, still less than the pump's interval of 15 ms.
constexpr int kRowsPerMeasure = 65536;

// Collects the marked rows of the result in grid order as runs and answers the length of
// their text, counted in 64 bits so that no sum overflows in the 32-bit program; stops early
// when the user stops the copy. Each line is its cells' texts, a "|" per cell and CR LF.
// Throws std::bad_alloc when the runs do not fit in memory.
std::uint64_t MeasureMarkedRows(std::vector<RowRun>& runs) {
    const int rows = AppState.ResultRowCount;
    const int columns = AppState.ResultColumnCount;
    std::uint64_t length = 0;
    for (int row = gui::GridNextSelectedRow(ResultList, -1); row >= 0 && row < rows;) {
        const int last =
            std::min(std::max(gui::GridSelectedRunEnd(ResultList, row), row), rows - 1);
        runs.push_back(RowRun{row, last});
        for (int from = row, to = row - 1; to < last; from = to + 1) {
            to = last - from < kRowsPerMeasure ? last : from + kRowsPerMeasure - 1;
            const std::uint64_t lines = static_cast<std::uint64_t>(to - from) + 1;
            length += gui::GridRowsTextBytes(ResultList, from, to, columns) +
                      lines * (static_cast<std::uint64_t>(columns) + 2);
            PumpEvents();
            if (StopRequested()) return length;
        }
        row = gui::GridNextSelectedRow(ResultList, last);
    }
    return length;
}

// Writes the lines of the runs, exactly the length MeasureMarkedRows answered for them; false
// when the user stopped the copy before the end, so the half-written text is never placed.
bool WriteLines(const std::vector<RowRun>& runs, char* out) {
    ResultRow cells;
    for (const RowRun& run : runs) {
        for (int row = run.first; row <= run.last; ++row) {
            out = WriteLine(cells.Cells(row), out);
            PumpEvents();
            if (StopRequested()) return false;
        }
    }
    return true;
}

int LineCount(const std::vector<RowRun>& runs) {
    int count = 0;
    for (const RowRun& run : runs) count += run.last - run.first + 1;
    return count;
}

}  // namespace

// Every row selected and focused in turn, the last keeping the focus (one row holds it), in
// one call to the grid, which holds exactly the rows of the result: a loop over them would take
// seconds over tens of millions of rows in the 32-bit program, with no look at the queue and
// nothing to stop it.
void MarkAllRows() {
    gui::SetFocus(ResultList);
    gui::GridSetEveryRowState(ResultList, true);
    ShowStatus(StatusInfo, std::to_string(AppState.ResultRowCount) + TaggedMessageEnd);
}

void UnmarkAllRows() {
    gui::GridSetEveryRowState(ResultList, false);
    ShowStatus(StatusInfo, std::to_string(AppState.ResultRowCount) + UntaggedMessageEnd);
}

void CopyMarkedRows() {
    if (AppState.ResultRowCount == 0) {
        ShowStatus(StatusInfo, NothingMarkedMessage);
        return;
    }
    std::vector<RowRun> runs;
    std::uint64_t length = 0;
    try {
        length = MeasureMarkedRows(runs);
    } catch (const std::bad_alloc&) {  // the runs of a scattered marking did not fit
        ShowStatus(StatusError, NoMemoryMessage);
        return;
    }
    if (StopRequested()) {
        ShowStatus(StatusInfo, CopyStoppedMessage);
        return;
    }
    // Also an empty text: with nothing marked the clipboard is emptied.
    const gui::ClipboardResult result =
        gui::SetClipboardText(length, [&runs](char* bytes) { return WriteLines(runs, bytes); });
    switch (result) {
        case gui::ClipboardResult::Abandoned:
            ShowStatus(StatusInfo, CopyStoppedMessage);
            break;
        case gui::ClipboardResult::Placed:
            // Appended piece by piece: g++ 12 warns falsely on "[" + std::to_string(...).
            ShowStatus(StatusInfo, std::string("[").append(std::to_string(LineCount(runs))) +
                                       "] lines copied to the clipboard");
            break;
        case gui::ClipboardResult::CannotOpen:
            ShowStatus(StatusError, CannotOpenMessage);
            break;
        case gui::ClipboardResult::NoMemory:
            ShowStatus(StatusError, NoMemoryMessage);
            break;
        case gui::ClipboardResult::Refused:
            ShowStatus(StatusError, RefusedMessage);
            break;
    }
}
