// What the database scenarios share: a running program plus the few user moves they repeat
// (open a file through the dialog, run a statement from the query box) and read-backs.
#pragma once

#include <string>
#include <vector>

#include "../support/fixture_db.h"
#include "../support/program_fixture.h"

// The status message of a query whose first row cannot be read.
inline constexpr char NoRowRead[] =
    "Error: The query stopped early after 0 lines of data, the database reported an error";

class DbScenario : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
    }

    // Makes a database file in the test's folder from SQL and answers its full path.
    std::string MakeDb(const std::string& name, const std::string& sql) {
        const std::string path = dir_.File(name);
        MakeDatabase(path, sql);
        return path;
    }

    void Open(const std::string& path) {
        gui::driver::AnswerNextOpenDialog(path);
        gui::driver::Click(OpenButton);
        Idle();
    }

    void Run(const std::string& statement) {
        gui::driver::TypeText(QueryCombo, statement);
        gui::driver::PressKey(gui::KeyReturn, gui::ModNone);
        Idle();
    }

    static std::vector<std::string> Items(int gadget) {
        std::vector<std::string> items;
        for (int i = 0; i < gui::ItemCount(gadget); ++i) items.push_back(gui::ItemText(gadget, i));
        return items;
    }

    static std::vector<std::string> Headers() {
        std::vector<std::string> headers;
        for (int j = 0; j < gui::driver::GridColumnCount(ResultList); ++j)
            headers.push_back(gui::GridHeader(ResultList, j));
        return headers;
    }

    static std::vector<std::vector<std::string>> Cells() {
        std::vector<std::vector<std::string>> rows;
        for (int r = 0; r < gui::GridRowCount(ResultList); ++r) {
            auto& row = rows.emplace_back();
            for (int j = 0; j < gui::driver::GridColumnCount(ResultList); ++j)
                row.emplace_back(gui::GridCell(ResultList, r, j));
        }
        return rows;
    }
};
