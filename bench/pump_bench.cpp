// What the pump inside the engine's steps costs, and how often it looks at the queue. Runs,
// through the whole of RunQuery in the started program, the fill of SELECT * FROM big and a
// count of 20,000,000 recursive steps, each with the engine's progress callback (the
// program's way) and without it, run for run in turn: the ratio of the best times and the
// median of the runs' ratios (target: at most 2 percent slower). During each count with the
// callback it takes the longest gap between two looks at the queue (target: at most 50 ms),
// timed through the test driver, which the program's looks reach. Given a statement, it runs
// that one once with the callback and prints its time and longest gap, for statements whose
// one step takes long, such as an ORDER BY over every row.
//   pump_bench DATABASE [STATEMENT]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/startup.h"
#include "base/app_state.h"
#include "base/ids.h"
#include "bench_support.h"
#include "db/db_access.h"
#include "db/query_runner.h"
#include "driver/db_hooks.h"
#include "driver/driver.h"
#include "gui/gui.h"

namespace {

constexpr int kRuns = 5;
constexpr double kSlowerAtMost = 1.02;
constexpr double kGapAtMostMs = 50;

const char* const kFill = "SELECT * FROM big";
const char* const kCount =
    "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 20000000) "
    "SELECT count(*) FROM c";

// The gaps between the program's looks at its queue during one timing, seen through the test
// driver, which asks a condition when the program looks (QueueInputWhen). Natively it asks at
// every look. On Windows it asks at its timer message, due every 10 ms and taken by the look
// that comes next: looks closer together than that count as one, and one that lasts longer
// (the windows painted while it serves the queue) is asked twice. The pump's own looks come
// about 15 ms apart, so each of them is seen.
using Clock = std::chrono::steady_clock;
struct LookTiming {
    int number = 0;  // of the current timing; a condition of an earlier one ends at its next ask
    bool on = false;
    Clock::time_point lastLook{};
    Clock::duration longestGap{};
};
LookTiming lookTiming;

void StartTimingLooks() {
    const int number = ++lookTiming.number;
    lookTiming.on = true;
    lookTiming.lastLook = Clock::now();
    lookTiming.longestGap = {};
    gui::driver::QueueInputWhen(
        [number] {
            if (!lookTiming.on || number != lookTiming.number) return true;
            const Clock::time_point now = Clock::now();
            lookTiming.longestGap = std::max(lookTiming.longestGap, now - lookTiming.lastLook);
            lookTiming.lastLook = now;
            return false;
        },
        [] {});
}

// The longest gap since StartTimingLooks, in milliseconds; the first look counts from the start.
double StopTimingLooks() {
    lookTiming.on = false;
    return std::chrono::duration<double, std::milli>(lookTiming.longestGap).count();
}

// The program's connection opened anew, with or without the pump inside the engine's steps.
bool Reopen(const std::string& path, bool pump) {
    DbClose(AppState.Db);
    DbUseProgressPump(pump);
    AppState.Db = DbOpen(path);
    return AppState.Db != nullptr;
}

// Seconds of one RunQuery of the statement, into an emptied grid; the longest gap between two
// looks at the queue during it goes to `gapMs`.
double TimedRun(const char* sql, double& gapMs) {
    gui::SetGadgetText(QueryCombo, sql);
    gui::GridClearRows(ResultList);
    StartTimingLooks();
    Stopwatch stopwatch;
    RunQuery();
    const double seconds = stopwatch.Seconds();
    gapMs = StopTimingLooks();
    return seconds;
}

struct Series {
    const char* name;
    const char* sql;
    std::vector<double> with, without, ratios, gapsMs;
    int rows = -1;
};

void Report(const Series& s, bool showGap) {
    const double bestWith = *std::min_element(s.with.begin(), s.with.end());
    const double bestWithout = *std::min_element(s.without.begin(), s.without.end());
    const double ratio = bestWith / bestWithout;
    std::printf(
        "%s: best with %.3f s, without %.3f s; with/without best %.3f, median %.3f"
        " (target <= %.2f: %s)\n",
        s.name, bestWith, bestWithout, ratio, Median(s.ratios), kSlowerAtMost,
        ratio <= kSlowerAtMost ? "within" : "OVER");
    if (!showGap) return;
    const double longest = *std::max_element(s.gapsMs.begin(), s.gapsMs.end());
    std::printf(
        "%s: longest gap between two looks at the queue, with the callback: %.1f ms,"
        " median of the runs %.1f ms (target <= %.0f: %s)\n",
        s.name, longest, Median(s.gapsMs), kGapAtMostMs,
        longest <= kGapAtMostMs ? "within" : "OVER");
}

// One run of `sql` with the pump, as the program runs it.
bool RunOnce(const std::string& path, const char* sql) {
    if (!Reopen(path, true)) return false;
    double gapMs = 0;
    const double seconds = TimedRun(sql, gapMs);
    std::printf(
        "%s\n%.3f s, %d rows, longest gap between two looks at the queue %.1f ms"
        " (target <= %.0f: %s)\n",
        sql, seconds, AppState.ResultRowCount, gapMs, kGapAtMostMs,
        gapMs <= kGapAtMostMs ? "within" : "OVER");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: pump_bench DATABASE [STATEMENT]\n");
        return 2;
    }
    const std::string path = argv[1];
    if (!StartWithDatabase(path)) {
        std::fprintf(stderr, "pump_bench: the program could not start with %s\n", path.c_str());
        ShutDown();
        return 1;
    }
    if (argc == 3) {
        const bool ran = RunOnce(path, argv[2]);
        ShutDown();
        return ran ? 0 : 1;
    }
    Series series[] = {{"fill", kFill, {}, {}, {}, {}}, {"count", kCount, {}, {}, {}, {}}};
    std::printf("%s, %d runs of each, with the pump inside the engine's steps and without\n",
                UnderWindows ? "Windows build" : "native", kRuns);
    std::printf("%4s %6s %12s %12s %7s %10s\n", "run", "query", "with s", "without s", "ratio",
                "gap ms");
    bool complete = true;
    for (int run = 1; run <= kRuns; ++run) {
        for (Series& s : series) {
            double gapMs = 0, unused = 0;
            // Which goes first alternates, so that neither always meets a warmer cache.
            double with = 0, without = 0;
            for (int turn = 0; turn < 2; ++turn) {
                const bool pump = (turn == 0) == (run % 2 == 1);
                complete = Reopen(path, pump) && complete;
                (pump ? with : without) = TimedRun(s.sql, pump ? gapMs : unused);
                if (s.rows < 0) s.rows = AppState.ResultRowCount;
                complete = complete && s.rows == AppState.ResultRowCount;
            }
            s.with.push_back(with);
            s.without.push_back(without);
            s.ratios.push_back(with / without);
            s.gapsMs.push_back(gapMs);
            std::printf("%4d %6s %12.3f %12.3f %7.3f %10.1f\n", run, s.name, with, without,
                        with / without, gapMs);
        }
    }
    Report(series[0], false);
    Report(series[1], true);
    std::printf("rows: fill %d, count %s\n", series[0].rows,
                std::string(gui::GridCell(ResultList, 0, 0)).c_str());
    DbUseProgressPump(true);
    ShutDown();
    return complete ? 0 : 1;
}
