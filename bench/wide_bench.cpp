// Benchmark of wide results: a query of 2,000 columns (the engine's default limit) and the
// query after it, which removes them, each set against the same rows as one column, run in
// the same program. Column work (creating, naming, fitting and removing columns) must not
// cost what it once did under Wine: minutes for 2,000 columns.
//   usage: wide_bench DATABASE
#include <cstdio>
#include <string>

#include "app/startup.h"
#include "base/app_state.h"
#include "base/ids.h"
#include "bench_support.h"
#include "driver/driver.h"
#include "gui/gui.h"

namespace {

constexpr int kColumns = 2000;
constexpr int kRuns = 3;
constexpr int kRowCounts[] = {1, 1000};

// The first `rows` rows of big with the column id taken `columns` times: short, as the
// query box of the Windows build holds some 30,000 characters.
std::string Statement(int columns, int rows) {
    std::string sql = "SELECT id";
    for (int j = 2; j <= columns; ++j) sql += ",id";
    sql += " FROM big WHERE id <= ";
    sql += std::to_string(rows);
    return sql;
}

struct Times {
    double narrow = -1;  // one column, after one column
    double wide = -1;    // 2,000 columns, after one column
    double after = -1;   // one column, after 2,000 columns
};

void KeepBest(double& best, double seconds) {
    if (best < 0 || seconds < best) best = seconds;
}

// Best of kRuns of each; false when a run did not show what it should.
bool Measure(int rows, Times& times) {
    const std::string narrow = Statement(1, rows);
    const std::string wide = Statement(kColumns, rows);
    for (int run = 0; run < kRuns; ++run) {
        RunQueryAsUser(narrow);
        KeepBest(times.narrow, RunQueryAsUser(narrow));
        KeepBest(times.wide, RunQueryAsUser(wide));
        if (gui::driver::GridColumnCount(ResultList) != kColumns ||
            AppState.ResultRowCount != rows || gui::GridHeader(ResultList, kColumns - 1) != "id") {
            std::fprintf(stderr, "the wide result shows %d columns and %d rows (status: %s)\n",
                         gui::driver::GridColumnCount(ResultList), AppState.ResultRowCount,
                         gui::driver::StatusText(MainWindow, 0).c_str());
            return false;
        }
        KeepBest(times.after, RunQueryAsUser(narrow));
        if (gui::driver::GridColumnCount(ResultList) != 1) {
            std::fprintf(stderr, "the query after the wide one left %d columns\n",
                         gui::driver::GridColumnCount(ResultList));
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: wide_bench DATABASE\n");
        return 2;
    }
    const std::string path = argv[1];
    std::printf("wide_bench (%s): %s, %d columns against 1 of the same rows, best of %d runs\n",
                BuildName, path.c_str(), kColumns, kRuns);
    if (!StartWithDatabase(path)) {
        std::fprintf(stderr, "wide_bench: the program could not open %s\n", path.c_str());
        ShutDown();
        return 1;
    }
    std::printf("%6s %12s %14s %8s %14s %8s\n", "rows", "1 column s", "2000 columns s", "ratio",
                "next query s", "ratio");
    bool shown = true;
    for (const int rows : kRowCounts) {
        Times times;
        if (!(shown = Measure(rows, times))) break;
        std::printf("%6d %12.4f %14.4f %8.1f %14.4f %8.1f\n", rows, times.narrow, times.wide,
                    times.wide / times.narrow, times.after, times.after / times.narrow);
    }
    ShutDown();
    return shown ? 0 : 1;
}
