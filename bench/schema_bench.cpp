// Benchmark of big schemas: a database of 10,000 tables opened as a user opens it (the table
// list filled, the first table's columns listed), and a click on a table of 2,000 columns (its
// column list filled, its records counted). Each is set against its two parts, measured on
// their own in the same program: the engine's schema statements, and the filling of the list
// box with the same names. Both lists once took minutes under Wine.
//   usage: schema_bench DATABASE [RUNS]
// makes its two databases beside DATABASE (once) and reports the best and the median of RUNS
// runs (default 3).
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/startup.h"
#include "base/app_state.h"
#include "base/ids.h"
#include "bench_support.h"
#include "driver/driver.h"
#include "driver/run_until_idle.h"
#include "gui/gui.h"

namespace {

constexpr int kTables = 10000;
constexpr int kColumns = 2000;
constexpr char kTableNames[] = "Select name FROM sqlite_master WHERE type='table' ORDER BY name";

std::string TableName(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "table_%05d", n);
    return name;
}

std::string ColumnName(int n) {
    return n == 1 ? "record" : "column_" + std::to_string(n);
}

// Makes the database from SQL unless it is there; a half-made one never takes its name.
bool MakeOnce(const std::string& path, const std::string& sql) {
    if (std::filesystem::exists(path)) return true;
    const std::string partial = path + ".partial";
    std::filesystem::remove(partial);
    sqlite3* db = nullptr;
    bool made = sqlite3_open(partial.c_str(), &db) == SQLITE_OK &&
                sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    if (made) std::filesystem::rename(partial, path);
    return made;
}

// kTables tables of three columns, none with rows.
bool MakeTablesDatabase(const std::string& path) {
    std::string sql = "BEGIN;";
    for (int n = 1; n <= kTables; ++n)
        sql += "CREATE TABLE " + TableName(n) + "(id INTEGER PRIMARY KEY, name TEXT, record);";
    return MakeOnce(path, sql + "COMMIT;");
}

// A small table a, listed first, and the table wide of kColumns columns and 3 rows.
bool MakeWideDatabase(const std::string& path) {
    std::string sql = "BEGIN; CREATE TABLE a(x); CREATE TABLE wide(";
    for (int n = 1; n <= kColumns; ++n) sql += (n > 1 ? ", " : "") + ColumnName(n) + " TEXT";
    sql += "); INSERT INTO wide(record) VALUES (1), (2), (3); COMMIT;";
    return MakeOnce(path, sql);
}

struct Figure {
    std::vector<double> seconds;
    void Add(double s) { seconds.push_back(s); }
    void Print(const char* what) const {
        double best = seconds.empty() ? 0 : seconds[0];
        for (const double s : seconds) best = s < best ? s : best;
        std::printf("  %-36s %9.3f s best %9.3f s median\n", what, best, Median(seconds));
    }
};

// The list box filled with the names as the program fills it.
double FillList(int gadget, const std::vector<std::string>& names) {
    Stopwatch stopwatch;
    gui::SetItems(gadget, names);
    return stopwatch.Seconds();
}

double OpenAsUser(const std::string& path) {
    Stopwatch stopwatch;
    gui::driver::AnswerNextOpenDialog(path);
    gui::driver::Click(OpenButton);
    RunUntilIdle();
    return stopwatch.Seconds();
}

double ClickTableAsUser(int index) {
    Stopwatch stopwatch;
    gui::driver::SelectItem(TableList, index);
    RunUntilIdle();
    return stopwatch.Seconds();
}

bool Shows(bool shown, const char* what) {
    if (!shown)
        std::fprintf(stderr, "schema_bench: %s (status: %s)\n", what,
                     gui::driver::StatusText(MainWindow, 0).c_str());
    return shown;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: schema_bench DATABASE [RUNS]\n");
        return 2;
    }
    const int runs = argc == 3 ? std::max(1, std::atoi(argv[2])) : 3;
    const std::filesystem::path folder = std::filesystem::path(argv[1]).parent_path();
    const std::string tablesDb = (folder / "schema-tables.db").string();
    const std::string wideDb = (folder / "schema-wide.db").string();
    if (!MakeTablesDatabase(tablesDb) || !MakeWideDatabase(wideDb)) {
        std::fprintf(stderr, "schema_bench: cannot make %s and %s\n", tablesDb.c_str(),
                     wideDb.c_str());
        return 1;
    }
    std::printf(
        "schema_bench (%s, %d-bit): %d tables, a table of %d columns; best and median "
        "of %d runs\n",
        UnderWindows ? "Windows build" : "native build", static_cast<int>(sizeof(void*) * 8),
        kTables, kColumns, runs);
    if (!StartUp()) return 1;
    std::vector<std::string> tableNames, columnNames;
    for (int n = 1; n <= kTables; ++n) tableNames.push_back(TableName(n));
    for (int n = 1; n <= kColumns; ++n) columnNames.push_back(ColumnName(n));
    const std::string wideInfo = "PRAGMA table_info(\"wide\")";
    const std::string wideCount = "SELECT count(record) AS totalrecs FROM \"wide\"";

    Figure tablesEngine, tablesList, tablesOpen, columnsEngine, columnsList, columnsClick;
    bool shown = true;
    for (int run = 0; run < runs && shown; ++run) {
        tablesEngine.Add(EngineScanSeconds(tablesDb, kTableNames));
        tablesList.Add(FillList(TableList, tableNames));
        tablesOpen.Add(OpenAsUser(tablesDb));
        shown = Shows(gui::ItemCount(TableList) == kTables, "the tables are not listed");

        columnsEngine.Add(EngineScanSeconds(wideDb, wideInfo) +
                          EngineScanSeconds(wideDb, wideCount));
        columnsList.Add(FillList(ColumnList, columnNames));
        shown = shown && Shows(OpenAsUser(wideDb) >= 0 && gui::ItemCount(TableList) == 2,
                               "the wide database is not open");
        columnsClick.Add(ClickTableAsUser(1));
        shown = shown && Shows(gui::ItemCount(ColumnList) == kColumns &&
                                   gui::driver::StatusText(MainWindow, 1) == "3 Item(s)",
                               "the columns of the wide table are not listed");
    }
    ShutDown();
    if (!shown) return 1;
    std::printf("%d tables\n", kTables);
    tablesEngine.Print("engine: table names statement");
    tablesList.Print("table list filled with the names");
    tablesOpen.Print("open as a user (list, first columns)");
    std::printf("a table of %d columns\n", kColumns);
    columnsEngine.Print("engine: table_info and count");
    columnsList.Print("column list filled with the names");
    columnsClick.Print("click as a user (list, count)");
    return 0;
}
