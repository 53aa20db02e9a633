// libFuzzer target for the program's browse path over database files. The input is a database
// file, followed, after the marker QUILLET-WAL, by the file's log (its -wal file) when it has
// one. The whole program, started afresh for each input on the headless backend, opens it
// through its open dialog, clicks each table and each of its columns, runs SELECT * from each
// table, marks every row, copies them, finds the first cell and exports every column.
//
// What the status bar gives as information is held to the engine's own answer, asked through
// the access layer on a connection of its own: a table list, a column listing, a record count
// or a result shown as complete must be what the engine gives whole, and where the engine fails
// the program must show an error. Aborts on a difference; the sanitizers catch everything else.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/startup.h"
#include "base/app_state.h"
#include "base/ids.h"
#include "db/db_access.h"
#include "driver/db_hooks.h"
#include "driver/driver.h"
#include "driver/run_until_idle.h"
#include "gui/gui.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

constexpr std::string_view LogMarker = "QUILLET-WAL";
// The tables and columns clicked at most, so that one input stays quick.
constexpr int MostTables = 8;
constexpr int MostColumns = 8;

const char* const DatabaseName = "fuzz.db";
// The folder of the program's files: the database, the dump and Quillet.ini.
fs::path workFolder;

std::string Message() {
    return gui::driver::StatusText(MainWindow, 0);
}
std::string Count() {
    return gui::driver::StatusText(MainWindow, 1);
}

// Ends the run as a crash when the program told something the engine does not say, with what
// it was and what the status bar shows.
void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr,
                 "browse_fuzz: %s is not the engine's answer; the status bar shows [%s] [%s]\n",
                 what, Message().c_str(), Count().c_str());
    std::abort();
}

void WriteFile(const std::string& name, std::string_view bytes) {
    std::ofstream(name, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The input as the database file and its log beside it; no other file of the engine is left
// from the input before.
void PlaceDatabase(std::string_view input) {
    for (const char* side : {"-wal", "-shm", "-journal"})
        fs::remove(DatabaseName + std::string(side));
    const std::size_t marker = input.find(LogMarker);
    WriteFile(DatabaseName, input.substr(0, marker));
    if (marker != std::string_view::npos)
        WriteFile(DatabaseName + std::string("-wal"), input.substr(marker + LogMarker.size()));
}

bool IsError(const std::string& message) {
    return message.starts_with("Error: ");
}

Strings Items(int gadget) {
    Strings items;
    for (int i = 0; i < gui::ItemCount(gadget); ++i) items.push_back(gui::ItemText(gadget, i));
    return items;
}

// The engine's answer to a statement in its UTF-8, on the oracle's connection: the values of
// the given column, as the program's lists show them; nothing when it could not be prepared or
// a step failed. `prepared` tells the two apart.
std::optional<Strings> Column(DbHandle oracle, const std::string& utf8Statement, int column,
                              bool* prepared = nullptr) {
    const bool ok = DbQueryUtf8(oracle, utf8Statement);
    if (prepared) *prepared = ok;
    if (!ok) return std::nullopt;
    Strings values;
    while (DbNextRow(oracle)) values.push_back(DbColumnText(oracle, column));
    const bool whole = DbLastStepOk(oracle);
    DbFinish(oracle);
    return whole ? std::optional(values) : std::nullopt;
}

std::string Quoted(const std::string& name) {
    std::string quoted = "\"";
    for (const char c : name) {
        quoted.push_back(c);
        if (c == '"') quoted.push_back('"');
    }
    return quoted + "\"";
}

void Act() {
    RunUntilIdle();
}

void OpenTheDatabase(DbHandle& oracle) {
    gui::driver::AnswerNextOpenDialog(fs::absolute(DatabaseName).string());
    gui::driver::Click(OpenButton);
    Act();
    // The file exists: the open itself never fails.
    Require(AppState.Db != nullptr, "the open");
    oracle = DbOpen(DatabaseName);
    Require(oracle != nullptr, "the engine's own open");
    std::optional<Strings> names =
        Column(oracle, "Select name FROM sqlite_master WHERE type='table' ORDER BY name", 0);
    if (!names) {
        Require(IsError(Message()) && gui::ItemCount(TableList) == 0, "a failed table list");
        return;
    }
    std::erase(*names, "sqlite_sequence");
    Require(Items(TableList) == *names, "the table list");
}

// Clicks the table at `index` and holds its column listing and record count to the engine's.
void ListTable(DbHandle oracle, int index) {
    gui::driver::SelectItem(TableList, index);
    Act();
    const std::string table = Quoted(AppState.StoredTableNames[static_cast<std::size_t>(index)]);
    const std::optional<Strings> columns = Column(oracle, "PRAGMA table_info(" + table + ")", 1);
    if (!columns) {
        Require(IsError(Message()), "a failed column listing");
        return;
    }
    Require(Items(ColumnList) == *columns, "the column listing");
    bool prepared = false;
    const std::optional<Strings> count =
        Column(oracle, "SELECT count(record) AS totalrecs FROM " + table, 0, &prepared);
    if (count) {
        Require(count->size() == 1 && Count() == count->front() + " Item(s)", "the count");
        Require(Message() ==
                    "Information: Current table name is [ " + gui::ItemText(TableList, index) + "]",
                "the counted table");
    } else if (prepared) {
        Require(IsError(Message()) && Count() == "? Item(s)", "a count that failed as it ran");
    } else {
        Require(Count() == "0 Item(s)" || (IsError(Message()) && Count() == "? Item(s)"),
                "a count that could not be prepared");
    }
    for (int column = 0; column < std::min(gui::ItemCount(ColumnList), MostColumns); ++column) {
        gui::driver::SelectItem(ColumnList, column);
        Act();
        Require(Message().starts_with("Information:  Column name ["), "a column's type");
    }
}

// Runs SELECT * from the table as typed into the query box, holds the outcome to the engine's,
// and uses the result as a user would: mark, copy, find, export.
void QueryTable(DbHandle oracle, int index) {
    const std::string statement = "SELECT * FROM " + Quoted(gui::ItemText(TableList, index));
    gui::driver::TypeText(QueryCombo, statement);
    gui::driver::PressKey(gui::KeyReturn, gui::ModNone);
    Act();
    const long long rows = DbReadAllText(oracle, statement);
    if (rows < 0) {
        Require(IsError(Message()), "a failed query");
        return;
    }
    Require(gui::GridRowCount(ResultList) == rows && AppState.ResultRowCount == rows,
            "the rows of the result");
    Require(Message() == "Information: The query matched " + std::to_string(rows) +
                             " lines of data and " + std::to_string(AppState.ResultColumnCount) +
                             " columns in each line",
            "the report of the result");

    gui::driver::PressKey('T', gui::ModControl);
    Act();
    gui::driver::PressKey('C', gui::ModControl);
    Act();
    if (rows > 0)
        Require(Message() ==
                    "Information: [" + std::to_string(rows) + "] lines copied to the clipboard",
                "the copy");

    gui::driver::PressKey('F', gui::ModControl);
    Act();
    if (rows > 0) gui::driver::TypeText(FindCombo, std::string(gui::GridCell(ResultList, 0, 0)));
    gui::driver::Click(FindAllButton);
    Act();
    gui::driver::CloseBox(FindWindow);
    Act();

    gui::driver::Click(ExportButton);
    Act();
    gui::driver::PressKey('T', gui::ModControl);
    Act();
    gui::driver::AnswerNextSaveDialog(fs::absolute("dump.txt").string());
    gui::driver::Click(ExportNowButton);
    Act();
    gui::driver::CloseBox(ExportWindow);
    Act();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string folder = (fs::temp_directory_path() / "quillet-browse-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data())) std::abort();
    workFolder = folder;
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(workFolder, ignored);
    });
    return 0;
}

// Each run starts the program in the work folder, its start-up folder, and comes back to the
// fuzzer's folder afterwards: the fuzzer reads and writes its corpus by relative paths.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path fuzzerFolder = fs::current_path();
    fs::current_path(workFolder);
    PlaceDatabase(std::string_view(reinterpret_cast<const char*>(data), size));
    fs::remove("Quillet.ini");
    Require(StartUp(), "the start-up");
    Act();
    DbHandle oracle = nullptr;
    OpenTheDatabase(oracle);
    for (int table = 0; table < std::min(gui::ItemCount(TableList), MostTables); ++table) {
        ListTable(oracle, table);
        QueryTable(oracle, table);
    }
    DbClose(oracle);
    ShutDown();
    fs::current_path(fuzzerFolder);
    return 0;
}
