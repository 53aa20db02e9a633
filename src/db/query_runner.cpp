// Running the statement of QueryCombo into the result grid ResultList: one named grid column
// per result column, one grid row per result row, columns fitted to their widest cell, and
// the numbers of rows and columns in the status bar.
#include "db/query_runner.h"

#include <algorithm>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "base/app_state.h"
#include "base/ids.h"
#include "base/pump.h"
#include "base/status.h"
#include "db/db_access.h"
#include "db/statement_status.h"
#include "gui/gui.h"
#include "settings/query_history.h"

namespace {

constexpr char NoDatabaseMessage[] = "There is no database open to query";
constexpr char NothingToQueryMessage[] = "You have to actually put something in to query!";
constexpr char NotRetrievedMessage[] = "The database information could not be retrieved";
constexpr char NoDataMessage[] = "There was no data returned by this query";
constexpr char FittingMessage[] =
    "Please wait while I auto resize the display to fit the longest data width";
// A fill that ended early: the message, the number of rows held, and why.
constexpr char StoppedEarlyMessage[] = "The query stopped early after ";
constexpr char EngineErrorEnd[] = " lines of data, the database reported an error";
constexpr char NoMemoryEnd[] = " lines of data, there was not enough memory for more";
constexpr char StoppedEnd[] = " lines of data, the user stopped it";
// The stop key cut the statement while it was prepared or waited for a lock there. The grid
// keeps what it showed, as for a statement that could not be prepared.
constexpr char StoppedBeforeMessage[] = "The query was stopped by the user before it began";

enum class FillEnd { Complete, EngineError, OutOfMemory, Stopped };

// The column work pumps once per column, as the fill does once per row: a result may have
// thousands of columns, and the windows stay painted meanwhile.

// Leaves column 0 alone, with its header and cells, and counts what is left: a statement
// that cannot be prepared keeps those rows on show, and the result tools (find, copy,
// export) then work on that one column, never on the cells of columns no longer shown.
void RemoveColumns() {
    for (int j = 1; j < AppState.ResultColumnCount; ++j) {
        PumpEvents();
        gui::GridRemoveColumn(ResultList, 1);
    }
    AppState.ResultColumnCount = std::min(AppState.ResultColumnCount, 1);
}

// Replaces the grid's columns by the n named result columns of the prepared statement.
void NameColumns(int n) {
    for (int j = 1; j < n; ++j) {
        PumpEvents();
        gui::GridInsertColumn(ResultList, j, "", 100);
    }
    for (int j = 0; j < n; ++j) {
        PumpEvents();
        gui::GridSetHeader(ResultList, j, DbColumnName(AppState.Db, j));
    }
}

void FitColumns(int n) {
    for (int j = 0; j < n; ++j) {
        PumpEvents();
        gui::GridFitColumn(ResultList, j);
    }
}

// Appends one grid row per result row until the rows end, the engine fails, the stop key cuts
// a step or the grid can hold no more. The row is assembled as views into the engine's row or
// into per-column buffers that are reused from row to row, so the loop allocates nothing per
// cell. A converted value too large for its buffer ends the fill like a full grid.
FillEnd FillRows(int n) {
    try {
        std::vector<std::string> buffers(static_cast<std::size_t>(n));
        std::vector<std::string_view> cells(static_cast<std::size_t>(n));
        while (DbNextRow(AppState.Db)) {
            PumpEvents();
            DbRowViews(AppState.Db, n, cells.data(), buffers.data());
            if (!gui::GridAppendRow(ResultList, cells.data(), n)) return FillEnd::OutOfMemory;
            ++AppState.ResultRowCount;
        }
    } catch (const std::bad_alloc&) {
        return FillEnd::OutOfMemory;
    }
    // A statement that ended cleanly is complete, and one that failed by itself reports the
    // failure, even when the stop key came meanwhile.
    if (DbLastStepOk(AppState.Db)) return FillEnd::Complete;
    return DbStoppedByUser(AppState.Db) ? FillEnd::Stopped : FillEnd::EngineError;
}

void ReportFill(FillEnd end) {
    const std::string rows = std::to_string(AppState.ResultRowCount);
    switch (end) {
        case FillEnd::Complete:
            ShowStatus(StatusInfo, "The query matched " + rows + " lines of data and " +
                                       std::to_string(AppState.ResultColumnCount) +
                                       " columns in each line");
            break;
        case FillEnd::EngineError:
            ShowStatus(StatusError, StoppedEarlyMessage + rows + EngineErrorEnd);
            break;
        case FillEnd::OutOfMemory:
            ShowStatus(StatusError, StoppedEarlyMessage + rows + NoMemoryEnd);
            break;
        case FillEnd::Stopped:
            ShowStatus(StatusInfo, StoppedEarlyMessage + rows + StoppedEnd);
            break;
    }
    ShowStatus(StatusCount, rows + " Record(s)");
}

void RunStatement() {
    if (!AppState.Db) {
        ShowStatus(StatusInfo, NoDatabaseMessage);
        return;
    }
    AppState.QueryText = gui::GadgetText(QueryCombo);
    if (AppState.QueryText.empty()) {
        ShowStatus(StatusInfo, NothingToQueryMessage);
        return;
    }
    RememberQuery();
    ShowStatementRunning();
    RemoveColumns();
    if (!DbQuery(AppState.Db, AppState.QueryText)) {
        if (DbStoppedByUser(AppState.Db))
            ShowStatus(StatusInfo, StoppedBeforeMessage);
        else
            ShowStatus(StatusError, NotRetrievedMessage);
        return;
    }
    gui::GridClearRows(ResultList);
    AppState.ResultRowCount = 0;
    AppState.ResultColumnCount = DbColumnCount(AppState.Db);
    const int n = AppState.ResultColumnCount;
    if (n == 0) {
        // Never stepped: a statement without result columns must not change the database.
        ShowStatus(StatusError, NoDataMessage);
    } else {
        NameColumns(n);
        const FillEnd end = FillRows(n);
        ShowStatus(StatusInfo, FittingMessage);
        FitColumns(n);
        ReportFill(end);
    }
    DbFinish(AppState.Db);
}

}  // namespace

void RunQuery() {
    RunStatement();
    AppState.LastAction = "RunQuery";
}
