// Benchmark of Find all: the program runs SELECT * FROM big into its grid (1,000,000 rows of 8
// columns: 8,000,000 cells), opens the find window and runs Find all for a few search texts,
// from a rare one to one found in most rows. Each Find all (every cell painted the normal
// colour, every matching cell highlighted and its row scrolled into view) is set against the
// engine's own scan of the same query, measured in the same run: prepare, step every row,
// read every column's text. Find all must take at most the time of that scan.
//   usage: find_bench DATABASE
#include <cstdio>
#include <string>

#include "app/startup.h"
#include "base/app_state.h"
#include "base/ids.h"
#include "bench_support.h"
#include "driver/driver.h"
#include "driver/run_until_idle.h"
#include "gui/gui.h"
#include "tools/find.h"

namespace {

constexpr char Query[] = "SELECT * FROM big";
constexpr int Runs = 3;
// Find all reads the cells the grid already holds: it should take at most half the time the
// engine takes to produce them.
constexpr double kMostOfScan = 0.5;

struct Term {
    const char* text;
    const char* about;
};
// What big holds: "customer N", hexadecimal codes, dates, notes "note N" and, in every
// eleventh row, "caf\xE9 order N".
constexpr Term Terms[] = {
    {"zz top", "found nowhere"},
    {"customer 4242", "a few rows"},
    {"CAF\xC9", "an accented capital, about one row in eleven"},
    {"note", "most rows"},
};

// Opens the find window over the filled grid, as a user would.
bool BringUpFindWindow() {
    gui::driver::PressKey('F', gui::ModControl);
    RunUntilIdle();
    return gui::driver::WindowExists(FindWindow) && AppState.ResultRowCount > 0;
}

long long HighlightedCells() {
    long long count = 0;
    for (int r = 0; r < AppState.ResultRowCount; ++r) {
        for (int c = 0; c < AppState.ResultColumnCount; ++c) {
            if (gui::driver::GridCellColour(ResultList, r, c) == HighlightColour) ++count;
        }
    }
    return count;
}

// The text as C source writes it: bytes above 0x7F as \xNN, so any terminal shows it.
std::string Printable(const char* text) {
    std::string shown;
    for (const char* p = text; *p; ++p) {
        const unsigned char byte = static_cast<unsigned char>(*p);
        if (byte < 0x80) {
            shown += *p;
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            shown += escape;
        }
    }
    return shown;
}

// The best of `Runs` Find alls for the text in the search box.
double BestFindAllSeconds(const char* text) {
    gui::SetGadgetText(FindCombo, text);
    double best = -1;
    for (int run = 0; run < Runs; ++run) {
        Stopwatch find;
        FindAllMatches();
        const double seconds = find.Seconds();
        if (best < 0 || seconds < best) best = seconds;
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: find_bench DATABASE\n");
        return 2;
    }
    const double scan = StartWithFilledGrid("find_bench", argv[1], Query, Runs);
    if (scan < 0) return 1;
    if (!BringUpFindWindow()) {
        std::fprintf(stderr, "the find window did not open (status: %s)\n",
                     gui::driver::StatusText(MainWindow, 0).c_str());
        ShutDown();
        return 1;
    }

    double worst = 0;
    for (const Term& term : Terms) {
        const double find = BestFindAllSeconds(term.text);
        if (find > worst) worst = find;
        const std::string shown = Printable(term.text).insert(0, 1, '"') + '"';
        std::printf("  find all %-15s %8.3f s  (%lld cells highlighted, %s; top row %d)\n",
                    shown.c_str(), find, HighlightedCells(), term.about,
                    gui::driver::GridTopRow(ResultList));
        std::printf("    find all / engine scan   %.2f  (%s)\n", find / scan,
                    find <= kMostOfScan * scan ? "within" : "OVER");
    }
    ShutDown();
    std::printf("ratio of the slowest find all (at most %.2f wanted)\n", kMostOfScan);
    std::printf("  find all / engine scan   %.2f  (%s)\n", worst / scan,
                worst <= kMostOfScan * scan ? "within" : "OVER");
    return 0;
}
