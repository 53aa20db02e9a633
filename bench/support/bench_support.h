// Shared by the benchmark programs: a stopwatch, the engine's own scan of a query (the
// yardstick the program's work is compared against in the same process) and the started
// program with a result in its grid.
#pragma once

#include <chrono>
#include <string>
#include <vector>

// Wall-clock time since construction or the last Restart.
class Stopwatch {
  public:
    Stopwatch() : start_(std::chrono::steady_clock::now()) {}
    void Restart() { start_ = std::chrono::steady_clock::now(); }
    double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

  private:
    std::chrono::steady_clock::time_point start_;
};

// The middle value (the mean of the two middle ones for an even count); 0 for none. Noisy
// machines make the best of a few runs flattering: it is reported beside the best.
double Median(std::vector<double> values);

// Opens the database, prepares the statement, steps every row and asks the engine for the
// text of every column (DbReadAllText: no conversion, no copy), then closes the connection.
// Answers the seconds from the prepare to the end of the rows; `rows` (when given) receives
// the row count. Answers -1 when the database cannot be opened, the statement cannot be
// prepared or a step fails.
double EngineScanSeconds(const std::string& dbPath, const std::string& sql,
                         long long* rows = nullptr);

// Whether this is a Windows build, which the benchmarks run under Wine: the x86_64 one under
// wine64, the 32-bit one (the product's own build) as the machine runs 32-bit programs.
#ifdef _WIN32
constexpr bool UnderWindows = true;
#else
constexpr bool UnderWindows = false;
#endif
constexpr const char* BuildName = !UnderWindows        ? "native build"
                                  : sizeof(void*) == 4 ? "32-bit Windows build (the product's)"
                                                       : "x86_64 Windows build";

// Starts the program and opens the database as a user would (the open dialog answered through
// its test seam). False when either fails; the caller shuts the program down in any case.
bool StartWithDatabase(const std::string& dbPath);

// Types the query into the query box of the started program and runs it with Return, as a
// user would; answers the seconds until the program is idle again (the grid shown).
double RunQueryAsUser(const std::string& sql);

// The common start of a benchmark over a filled grid, reported line by line: the heading
// (program name, database, query, runs), the engine scan of the query, then the program
// started with the database and the query run as a user would, with the seconds of the fill.
// Answers the engine scan's seconds, or -1 after saying why on stderr; the program is shut
// down only when it answers -1.
double StartWithFilledGrid(const char* benchmark, const std::string& dbPath, const char* sql,
                           int runs);
