// ExportDump: the ticked columns of the result grid, every row of it, into a
// delimited text file named in the save dialog. One line per row, each value between two
// delimiters (a delimiter inside a value doubled), values separated by the separator, every
// line ended by CR LF.
//
// Speed: the cells go from the grid's views into a 64 KiB buffer (dump_format.h), and the
// "Saving Line" message follows the display's pace (at most one per PaceInterval, and always
// the one of the last row), and so does the re-reading of the ticks, which can only change
// while a pump lets window messages through.
#include "tools/dump_writer.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/app_state.h"
#include "base/ids.h"
#include "base/pump.h"
#include "base/status.h"
#include "gui/gui.h"
#include "sys/sys.h"
#include "tools/dump_format.h"
#include "tools/result_row.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto PaceInterval = std::chrono::milliseconds(15);
constexpr int RowsPerClockLook = 64;

constexpr char DialogTitle[] = "Save returned query";
constexpr char DialogFileName[] = "QueryDump.txt";
constexpr char DialogFilter[] = "Text (*.txt)|*.txt|All files (*.*)|*.*";

constexpr char SavingMessage[] = "Saving Line ";  // and the number of the row
constexpr char NoChoiceMessage[] = "Both data delimiter and data separator must be set";
constexpr char NotCreatedMessage[] = "The data dump file could not be created";
constexpr char NotWrittenMessage[] = "The data dump file could not be written: ";
// and the number of lines written, which the file holds whole.
constexpr char StoppedMessage[] = "The data dump was stopped by the user after ";

enum class WriteEnd { Complete, Failed, Stopped };

// The file is created anew, else an existing one is emptied; closed when neither works.
sys::File CreateDumpFile(const std::string& path) {
    if (path.empty()) return {};
    sys::File file = sys::File::Open(path, sys::File::Mode::CreateAlways);
    if (!file.IsOpen()) file = sys::File::Open(path, sys::File::Mode::TruncateExisting);
    return file;
}

// The result columns whose rows of ExportColumnList are ticked, in ascending order.
void ReadTicks(int columns, std::vector<int>& ticked) {
    ticked.clear();
    for (int c = 0; c < columns; ++c)
        if (gui::GridChecked(ExportColumnList, c)) ticked.push_back(c);
}

void ShowSavingLine(int row) {
    ShowStatus(StatusInfo, SavingMessage + std::to_string(row));
}

// Writes every row, until a write fails or the user stops it; `lines` counts the rows written.
WriteEnd WriteRows(DumpBuffer& buffer, char delimiter, char separator, int& lines) {
    const int rows = AppState.ResultRowCount;
    const int columns = AppState.ResultColumnCount;
    std::vector<int> ticked;
    ReadTicks(columns, ticked);
    Clock::time_point lastShown = Clock::now();
    ResultRow cells;
    for (int r = 0; r < rows; ++r) {
        const std::vector<std::string_view>& cell = cells.Cells(r);
        bool first = true;
        for (const int c : ticked) {
            // Cheap: the pump reads its clock only every few calls while they come fast.
            PumpEvents();
            if (!first) buffer.Put(separator);
            first = false;
            buffer.PutValue(cell[static_cast<std::size_t>(c)], delimiter);
        }
        buffer.PutLineEnd();
        if (buffer.Failed()) return WriteEnd::Failed;
        lines = r + 1;
        // A key seen at the last row stops nothing: the dump is complete.
        if (StopRequested() && lines < rows)
            return buffer.Flush() ? WriteEnd::Stopped : WriteEnd::Failed;
        // The clock is read every RowsPerClockLook rows only: a row of the usual size takes
        // under a microsecond, and the pace wanted is only that of the display.
        if (r == 0 || r == rows - 1 || r % RowsPerClockLook == 0) {
            const Clock::time_point now = Clock::now();
            if (r == 0 || r == rows - 1 || now - lastShown >= PaceInterval) {
                ShowSavingLine(r);
                ReadTicks(columns, ticked);
                lastShown = now;
            }
        }
    }
    return buffer.Flush() ? WriteEnd::Complete : WriteEnd::Failed;
}

}  // namespace

void ExportDump() {
    const char delimiter = DelimiterCharacter(gui::GadgetText(DelimiterCombo));
    const char separator = SeparatorCharacter(gui::GadgetText(SeparatorCombo));
    if (delimiter == 0 || separator == 0) {
        ShowStatus(StatusError, NoChoiceMessage);
        return;
    }
    const std::string path = gui::SaveFileDialog({DialogTitle, DialogFilter, DialogFileName});
    sys::File file = CreateDumpFile(path);
    if (!file.IsOpen()) {
        ShowStatus(StatusError, NotCreatedMessage);
        return;
    }
    DumpBuffer buffer(file);
    int lines = 0;
    const WriteEnd end = WriteRows(buffer, delimiter, separator, lines);
    file.Close();
    if (end == WriteEnd::Failed) ShowStatus(StatusError, NotWrittenMessage + path);
    if (end == WriteEnd::Stopped)
        ShowStatus(StatusInfo,
                   StoppedMessage + std::to_string(lines) + " lines, written to " + path);
}
