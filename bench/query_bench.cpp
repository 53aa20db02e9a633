// Runs SELECT * FROM big through the whole of RunQuery (fill, column fitting, messages) in the
// started program and compares it with the engine's own scan of the same statement in the same
// process, run for run: the ratio of the best times and the median of the runs' ratios, since
// these machines are noisy. The first run is a user's first query: the program has opened the
// database and done the idle work its event loop does while the user types (app/idle_work.h),
// nothing more. Then the grid's memory per row in the first fill, counted from before that
// idle work: the cell stores' own count and, as a cross-check, the growth of the heap counted
// by this program's operator new.
//   query_bench DATABASE
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "app/idle_work.h"
#include "app/startup.h"
#include "base/app_state.h"
#include "base/ids.h"
#include "bench_support.h"
#include "db/query_runner.h"
#include "driver/cell_store_hooks.h"
#include "driver/driver.h"
#include "gui/gui.h"

namespace {

// Live heap bytes of the process: every block carries its size in a header of its own.
std::size_t heapInUse = 0;
constexpr std::size_t kHeader = alignof(std::max_align_t);

const char* const kStatement = "SELECT * FROM big";
constexpr int kRuns = 7;
// RunQuery against the engine scan, in every build: the list view and the message queue of a
// Windows build under Wine take their share within it. The first fill of the process too.
constexpr double kRatio = 1.2;
constexpr double kBytesPerRow = 70;

double PerRow(double value, int rows) {
    return rows > 0 ? value / rows : 0;
}

// Bytes of cell text the grid holds.
double TextBytes(int rows, int columns) {
    double bytes = 0;
    for (int r = 0; r < rows; ++r)
        for (int j = 0; j < columns; ++j) bytes += gui::GridCell(ResultList, r, j).size();
    return bytes;
}

}  // namespace

void* operator new(std::size_t size) {
    auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
    if (!block) throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    heapInUse += size;
    return block + kHeader;
}

void operator delete(void* pointer) noexcept {
    if (!pointer) return;
    auto* block = static_cast<unsigned char*>(pointer) - kHeader;
    heapInUse -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}

void operator delete(void* pointer, std::size_t) noexcept {
    operator delete(pointer);
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: query_bench DATABASE\n");
        return 2;
    }
    const std::string path = argv[1];
    if (!StartWithDatabase(path)) {
        std::fprintf(stderr, "query_bench: the program could not start with %s\n", path.c_str());
        ShutDown();
        return 1;
    }
    gui::SetGadgetText(QueryCombo, kStatement);
    const std::size_t heapBefore = heapInUse;
    const std::size_t storeBefore = gui::driver::HeapBytesOfAllStores();
    while (DoIdleWork()) {
    }

    std::printf("%s, %d runs, each: the engine's scan, then RunQuery into an emptied grid\n",
                kStatement, kRuns);
    std::printf("%4s %10s %14s %12s %7s\n", "run", "rows", "engine scan s", "RunQuery s", "ratio");
    double bestEngine = 0, bestRun = 0;
    std::vector<double> ratios;
    long long engineRows = 0;
    std::size_t storeBytes = 0, heapGrowth = 0;
    for (int run = 1; run <= kRuns; ++run) {
        const double engine = EngineScanSeconds(path, kStatement, &engineRows);
        gui::GridClearRows(ResultList);
        Stopwatch stopwatch;
        RunQuery();
        const double seconds = stopwatch.Seconds();
        // The memory of the first fill, into a grid that never held rows, with the chunks
        // the idle work prepared: later fills take the chunks that clearing the grid kept.
        if (run == 1) {
            storeBytes = gui::driver::HeapBytesOfAllStores() - storeBefore;
            heapGrowth = heapInUse - heapBefore;
        }
        std::printf("%4d %10d %14.3f %12.3f %7.2f\n", run, AppState.ResultRowCount, engine, seconds,
                    seconds / engine);
        ratios.push_back(seconds / engine);
        if (run == 1 || engine < bestEngine) bestEngine = engine;
        if (run == 1 || seconds < bestRun) bestRun = seconds;
    }
    const int rows = AppState.ResultRowCount;
    const int columns = AppState.ResultColumnCount;
    const double text = TextBytes(rows, columns);
    const double bestRatio = bestRun / bestEngine;
    std::printf("best of each: engine scan %.3f s, RunQuery %.3f s\n", bestEngine, bestRun);
    std::printf("fill ratio (%s): best %.2f, median %.2f (target <= %.2f: %s)\n", BuildName,
                bestRatio, Median(ratios), kRatio, bestRatio <= kRatio ? "within" : "OVER");
    // A user's first query in a session, into the memory the idle work wrote; past that,
    // fresh from the system.
    std::printf(
        "first fill of the process (run 1, after start-up and its idle work): ratio %.2f"
        " (target <= %.2f: %s)\n",
        ratios.front(), kRatio, ratios.front() <= kRatio ? "within" : "OVER");
    std::printf("status: %s | %s\n", gui::driver::StatusText(MainWindow, 0).c_str(),
                gui::driver::StatusText(MainWindow, 1).c_str());
    std::printf("grid: %d rows x %d columns, engine scan %lld rows\n", rows, columns, engineRows);
    const double storePerRow = PerRow(static_cast<double>(storeBytes), rows);
    std::printf(
        "bytes per row: cell stores %.1f, heap growth %.1f, text %.1f + 1 per cell = %.1f"
        " (target <= %.0f: %s)\n",
        storePerRow, PerRow(static_cast<double>(heapGrowth), rows), PerRow(text, rows),
        PerRow(text, rows) + columns, kBytesPerRow,
        storePerRow <= kBytesPerRow ? "within" : "OVER");
    const bool complete = rows == engineRows;
    ShutDown();
    return complete ? 0 : 1;
}
