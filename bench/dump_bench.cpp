// Benchmark of the dump writer: the program runs SELECT * FROM big into its grid,
// ticks all 8 columns in the export window, chooses "Double quote" and "Comma" and dumps
// every row to a file in the current folder. Its time is set against two yardsticks of the
// same rows, measured in the same run: the engine's own scan of the query (prepare, step,
// read every column's text) and sqlite3 -csv writing them to a file. The dump must take at
// most both.
//
// sqlite3 is a Linux program: the native run times it as a child process and leaves its
// figure in dump_bench.sqlite3.txt, where the run under wine64 (which cannot start it) takes
// it from, saying so.
//   usage: dump_bench DATABASE
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/startup.h"
#include "base/app_state.h"
#include "base/ids.h"
#include "bench_support.h"
#include "driver/driver.h"
#include "driver/run_until_idle.h"
#include "gui/gui.h"
#include "tools/dump_writer.h"

namespace {

constexpr char Query[] = "SELECT * FROM big";
constexpr char DumpFile[] = "dump_bench.dump.txt";
constexpr char CsvFile[] = "dump_bench.csv.txt";
constexpr char CsvFigureFile[] = "dump_bench.sqlite3.txt";
constexpr int Runs = 3;

long long FileBytes(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? -1 : static_cast<long long>(size);
}

// Opens the export window over the filled grid and makes it ready, as a user would: all
// columns ticked, "Double quote" and "Comma" chosen. False when something on the way failed.
bool PrepareExport() {
    gui::driver::Click(ExportButton);
    RunUntilIdle();
    if (!gui::driver::WindowExists(ExportWindow)) return false;
    gui::driver::PressKey('T', gui::ModControl);
    gui::driver::ChooseEntry(DelimiterCombo, 0);
    gui::driver::ChooseEntry(SeparatorCombo, 2);
    RunUntilIdle();
    for (int c = 0; c < AppState.ResultColumnCount; ++c)
        if (!gui::GridChecked(ExportColumnList, c)) return false;
    return gui::GadgetText(DelimiterCombo) == "Double quote" &&
           gui::GadgetText(SeparatorCombo) == "Comma";
}

// The best of `Runs` dumps, each answering the save dialog with DumpFile.
double BestDumpSeconds() {
    double best = -1;
    for (int run = 0; run < Runs; ++run) {
        gui::driver::AnswerNextSaveDialog(DumpFile);
        Stopwatch dump;
        ExportDump();
        const double seconds = dump.Seconds();
        RunUntilIdle();
        if (best < 0 || seconds < best) best = seconds;
    }
    return best;
}

// The best of `Runs` runs of sqlite3 -csv writing the rows to CsvFile; -1 when it fails.
double BestSqliteCsvSeconds(const std::string& database) {
    const std::string command = "sqlite3 -csv '" + database + "' '" + Query + "' > " + CsvFile;
    double best = -1;
    for (int run = 0; run < Runs; ++run) {
        Stopwatch csv;
        if (std::system(command.c_str()) != 0) return -1;
        const double seconds = csv.Seconds();
        if (best < 0 || seconds < best) best = seconds;
    }
    return best;
}

double CsvFigureOfTheNativeRun() {
    std::ifstream in(CsvFigureFile);
    double seconds = -1;
    if (!(in >> seconds)) return -1;
    return seconds;
}

void Ratio(const char* what, double dump, double yardstick, double most) {
    std::printf("  dump / %-22s %.2f  (at most %.2f: %s)\n", what, dump / yardstick, most,
                dump <= most * yardstick ? "within" : "OVER");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dump_bench DATABASE\n");
        return 2;
    }
    const std::string database = argv[1];
    const double scan = StartWithFilledGrid("dump_bench", database, Query, Runs);
    if (scan < 0) return 1;
    if (!PrepareExport()) {
        std::fprintf(stderr, "the program could not be brought to the export (status: %s)\n",
                     gui::driver::StatusText(MainWindow, 0).c_str());
        ShutDown();
        return 1;
    }
    const double dump = BestDumpSeconds();
    const std::string status = gui::driver::StatusText(MainWindow, 0);
    ShutDown();
    const long long dumpBytes = FileBytes(DumpFile);
    std::printf("  dump (ExportDump)        %8.3f s  (%lld bytes; status \"%s\")\n", dump,
                dumpBytes, status.c_str());
    std::remove(DumpFile);

    double csv = -1;
    if (!UnderWindows) {
        csv = BestSqliteCsvSeconds(database);
        if (csv >= 0) {
            std::printf("  sqlite3 -csv             %8.3f s  (%lld bytes)\n", csv,
                        FileBytes(CsvFile));
            std::ofstream(CsvFigureFile) << csv << "\n";
        } else {
            std::printf("  sqlite3 -csv             could not be run\n");
        }
        std::remove(CsvFile);
    } else {
        csv = CsvFigureOfTheNativeRun();
        if (csv >= 0) {
            std::printf(
                "  sqlite3 -csv             %8.3f s  (a Linux program: measured natively "
                "by the native run just before, not under Wine)\n",
                csv);
        } else {
            std::printf(
                "  sqlite3 -csv             not measured (a Linux program; run the native "
                "dump_bench first in this folder)\n");
        }
    }

    std::printf("ratios\n");
    Ratio("engine scan", dump, scan, 0.5);
    if (csv > 0) Ratio("sqlite3 -csv", dump, csv, 1.0);
    return 0;
}
