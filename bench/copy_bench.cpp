// Benchmark of the copy: the program runs SELECT * FROM big into its grid, marks every row
// with Ctrl+T, and copies them all to the clipboard (CopyMarkedRows, as Ctrl+C runs it),
// several times. Each copy is set against the engine's own scan of the same query, measured
// in the same run: prepare, step every row, read every column's text. The copy must take at
// most the time of that scan. Beside the time: the memory the copy takes at its peak, as the
// growth of the process's resident memory (its working set on Windows) over its figure just
// before the copy, sampled every millisecond, next to the size of the text.
// After each copy, the system's part of it alone: memory for a text of the same length from
// the clipboard gadget, written once with one byte and placed on the clipboard, with nothing
// of the program's. No copy can take less; it shows how much of the copy is the program's.
//   usage: copy_bench DATABASE
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/startup.h"
#include "base/app_state.h"
#include "base/ids.h"
#include "bench_support.h"
#include "driver/driver.h"
#include "driver/run_until_idle.h"
#include "gui/gui.h"
#include "process_memory.h"
#include "tools/row_marking.h"

namespace {

constexpr char Query[] = "SELECT * FROM big";
constexpr int Runs = 5;

constexpr double MiB = 1024.0 * 1024.0;

// Marks every row as a user would (Ctrl+T); false when not every row ends up marked.
bool MarkAllAsUser() {
    gui::driver::PressKey('T', gui::ModControl);
    RunUntilIdle();
    int marked = 0;
    for (int row = gui::GridNextSelectedRow(ResultList, -1); row >= 0;
         row = gui::GridNextSelectedRow(ResultList, row))
        ++marked;
    return marked == AppState.ResultRowCount && marked > 0;
}

long long LineCount(const std::string& text) {
    return static_cast<long long>(std::count(text.begin(), text.end(), '\n'));
}

struct Copy {
    double seconds = 0;
    long long peakGrowth = 0;  // bytes of resident memory over the figure before the copy
};

Copy TimedCopy() {
    ResidentPeakSampler sampler;
    Stopwatch stopwatch;
    CopyMarkedRows();
    Copy copy;
    copy.seconds = stopwatch.Seconds();
    copy.peakGrowth = sampler.Stop() - sampler.Start();
    RunUntilIdle();
    return copy;
}

// Seconds of the system's part of a copy of `length` bytes (see the top); -1 when the
// clipboard did not take the text.
double TimedSystemPart(std::uint64_t length) {
    Stopwatch stopwatch;
    const gui::ClipboardResult result = gui::SetClipboardText(length, [length](char* bytes) {
        std::memset(bytes, 'x', static_cast<std::size_t>(length));
        return true;
    });
    return result == gui::ClipboardResult::Placed ? stopwatch.Seconds() : -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: copy_bench DATABASE\n");
        return 2;
    }
    const double scan = StartWithFilledGrid("copy_bench", argv[1], Query, Runs);
    if (scan < 0) return 1;
    if (!MarkAllAsUser()) {
        std::fprintf(stderr, "not every row could be marked (status: %s)\n",
                     gui::driver::StatusText(MainWindow, 0).c_str());
        ShutDown();
        return 1;
    }

    std::vector<double> seconds, systemSeconds;
    long long worstGrowth = 0;
    std::string status, text;
    for (int run = 1; run <= Runs; ++run) {
        const Copy copy = TimedCopy();
        seconds.push_back(copy.seconds);
        worstGrowth = std::max(worstGrowth, copy.peakGrowth);
        if (run == 1) {  // the copy's text, before the system's part takes the clipboard
            status = gui::driver::StatusText(MainWindow, 0);
            text = gui::driver::ClipboardText();
        }
        const double system = TimedSystemPart(text.size());
        if (system < 0) {
            std::fprintf(stderr, "the clipboard did not take a text of %zu bytes\n", text.size());
            ShutDown();
            return 1;
        }
        systemSeconds.push_back(system);
        std::printf(
            "  copy run %d               %8.3f s  (peak memory +%.1f MiB; system's part %.3f s)\n",
            run, copy.seconds, copy.peakGrowth / MiB, system);
    }
    ShutDown();

    const double best = *std::min_element(seconds.begin(), seconds.end());
    const double median = Median(seconds);
    std::printf("  copy (CopyMarkedRows)    %8.3f s best, %.3f s median  (status \"%s\")\n", best,
                median, status.c_str());
    const double systemBest = *std::min_element(systemSeconds.begin(), systemSeconds.end());
    std::printf(
        "  system's part            %8.3f s best, %.3f s median  (memory had, written, placed)\n",
        systemBest, Median(systemSeconds));
    std::printf("  the program's part       %8.3f s  (best copy less the best system's part)\n",
                best - systemBest);
    std::printf("  clipboard text           %8.1f MiB  (%lld lines)\n", text.size() / MiB,
                LineCount(text));
    std::printf("  copy peak memory         %8.1f MiB  (the most of %d runs; %.2f x the text)\n",
                worstGrowth / MiB, Runs, text.empty() ? 0.0 : worstGrowth / double(text.size()));
    std::printf("ratios (at most 1.00 wanted)\n");
    std::printf("  best copy / engine scan    %.2f  (%s)\n", best / scan,
                best <= scan ? "within" : "OVER");
    std::printf("  median copy / engine scan  %.2f  (%s)\n", median / scan,
                median <= scan ? "within" : "OVER");
    std::printf("  system's part / scan       %.2f  (best; no copy takes less)\n",
                systemBest / scan);
    return 0;
}
