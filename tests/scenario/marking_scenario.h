// What the marking and copying tests share: a running program with a result of five rows in
// the grid (cells with a bar, a line break, an accent and empty values), a clipboard holding
// another program's text, and the read-backs of the marks.
#pragma once

#include <string>
#include <vector>

#include "db_scenario.h"

inline const char* const PeopleSql =
    "CREATE TABLE people(id INTEGER, name TEXT, age INTEGER);"
    "INSERT INTO people VALUES (1, 'Ann', 30), (2, 'Bob', 41), (3, 'Z\xC3\xBCrich', NULL),"
    " (4, 'a|b', 7), (5, 'two' || char(13) || char(10) || 'lines', '');";

// The clipboard's text when every row of SELECT * FROM people is copied.
inline const std::string kAllRows =
    "1|Ann|30|\r\n2|Bob|41|\r\n3|Z\xFCrich||\r\n4|a|b|7|\r\n5|two\r\nlines||\r\n";

class Marking : public DbScenario {
  protected:
    void SetUp() override {
        DbScenario::SetUp();
        Open(MakeDb("people.db", PeopleSql));
        Run("SELECT * FROM people");
        ASSERT_EQ(gui::GridRowCount(ResultList), 5);
        gui::driver::SetClipboardFromOutside("from before");
    }
    void TearDown() override {
        gui::driver::HoldClipboard(false);
        DbScenario::TearDown();
    }

    static void Press(char letter) {
        gui::driver::PressKey(letter, gui::ModControl);
        RunUntilIdle();
    }

    static std::vector<int> Selected() {
        std::vector<int> rows;
        for (int r = 0; r < gui::GridRowCount(ResultList); ++r) {
            if (gui::driver::GridRowSelected(ResultList, r)) rows.push_back(r);
        }
        return rows;
    }
    static std::vector<int> Focused() {
        std::vector<int> rows;
        for (int r = 0; r < gui::GridRowCount(ResultList); ++r) {
            if (gui::driver::GridRowFocused(ResultList, r)) rows.push_back(r);
        }
        return rows;
    }
};
