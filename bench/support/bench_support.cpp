// The engine scan through the database access layer (the only code that talks to the engine)
// and the program brought to a filled grid through its driver, as a user would.
#include "bench_support.h"

#include <algorithm>
#include <cstdio>

#include "app/startup.h"
#include "base/app_state.h"
#include "base/ids.h"
#include "db/db_access.h"
#include "driver/db_hooks.h"
#include "driver/driver.h"
#include "driver/run_until_idle.h"
#include "gui/gui.h"

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double EngineScanSeconds(const std::string& dbPath, const std::string& sql, long long* rows) {
    const DbHandle connection = DbOpen(dbPath);
    if (!connection) return -1;
    Stopwatch stopwatch;
    const long long count = DbReadAllText(connection, sql);
    const double seconds = stopwatch.Seconds();
    DbClose(connection);
    if (count < 0) return -1;
    if (rows) *rows = count;
    return seconds;
}

namespace {

// The fastest of `runs` engine scans (at least one), for a steadier figure.
double BestEngineScanSeconds(const std::string& dbPath, const std::string& sql, int runs,
                             long long* rows) {
    double best = -1;
    for (int run = 0; run < (runs > 0 ? runs : 1); ++run) {
        const double seconds = EngineScanSeconds(dbPath, sql, rows);
        if (seconds < 0) return -1;
        if (best < 0 || seconds < best) best = seconds;
    }
    return best;
}

// BestEngineScanSeconds, printed as the first figure of a benchmark's report; -1 (after
// saying why on stderr) when the database cannot be scanned.
double ReportEngineScan(const std::string& dbPath, const std::string& sql, int runs) {
    long long rows = 0;
    const double scan = BestEngineScanSeconds(dbPath, sql, runs, &rows);
    if (scan < 0) {
        std::fprintf(stderr, "the engine cannot scan %s\n", dbPath.c_str());
        return -1;
    }
    std::printf("  engine scan              %8.3f s  (%lld rows, every column's text)\n", scan,
                rows);
    return scan;
}

}  // namespace

double RunQueryAsUser(const std::string& sql) {
    Stopwatch stopwatch;
    gui::driver::TypeText(QueryCombo, sql);
    gui::driver::PressKey(gui::KeyReturn, gui::ModNone);
    RunUntilIdle();
    return stopwatch.Seconds();
}

bool StartWithDatabase(const std::string& dbPath) {
    if (!StartUp()) return false;
    gui::driver::AnswerNextOpenDialog(dbPath);
    gui::driver::Click(OpenButton);
    RunUntilIdle();
    return AppState.Db != nullptr;
}

double StartWithFilledGrid(const char* benchmark, const std::string& dbPath, const char* sql,
                           int runs) {
    std::printf("%s (%s): %s, query \"%s\", best of %d runs each\n", benchmark, BuildName,
                dbPath.c_str(), sql, runs);
    const double scan = ReportEngineScan(dbPath, sql, runs);
    if (scan < 0) return -1;
    if (!StartWithDatabase(dbPath)) {
        std::fprintf(stderr, "the program could not open %s (status: %s)\n", dbPath.c_str(),
                     gui::driver::StatusText(MainWindow, 0).c_str());
        ShutDown();
        return -1;
    }
    const double fill = RunQueryAsUser(sql);
    std::printf("  grid fill (RunQuery)     %8.3f s  (%d rows x %d columns; not compared)\n", fill,
                AppState.ResultRowCount, AppState.ResultColumnCount);
    return scan;
}
