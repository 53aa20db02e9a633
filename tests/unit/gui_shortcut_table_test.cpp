// Per-window shortcut tables: exact modifiers, one table per window, replacement.
#include <gtest/gtest.h>

#include "gui/gui.h"
#include "gui/shortcut_table.h"

namespace {

using gui::ModAlt;
using gui::ModControl;
using gui::ModNone;
using gui::ModShift;

// Fills a table for two windows and checks that Lookup answers a command only when window, key and
// modifiers all match, and 0 otherwise. GoogleTest builds a new fixture for each test, so SetUp
// registers the same five shortcuts every time and a change made in one test never reaches the
// next. The parameterised cases only read the table, while the plain tests change it first and
// then look up both windows.
class ShortcutTableTest : public ::testing::Test {
  protected:
    // Return is registered for both windows with different commands, 31 and 42, so a lookup that
    // ignored the window would show.
    void SetUp() override {
        table_.Add(1, gui::KeyReturn, ModNone, 31);
        table_.Add(1, 'C', ModControl, 35);
        table_.Add(1, 'X', ModAlt, 32);
        table_.Add(3, gui::KeyReturn, ModNone, 42);
        table_.Add(3, gui::KeyEscape, ModNone, 41);
    }
    gui::ShortcutTable table_;
};

struct KeyCase {
    const char* name;
    // A command of 0 means that nothing was found, so 0 cannot be told apart from a missing
    // shortcut.
    int window, key, modifiers, command;
};

class ShortcutLookup : public ShortcutTableTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ShortcutLookup, FindsExactlyTheRegisteredCombination) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(table_.Lookup(c.window, c.key, c.modifiers), c.command);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Keys, ShortcutLookup,
    ::testing::Values(
        KeyCase{"ReturnOnMain",       1, gui::KeyReturn, ModNone,               31},
        KeyCase{"ShiftReturnOnMain",  1, gui::KeyReturn, ModShift,              0},
        KeyCase{"CtrlC",              1, 'C',            ModControl,            35},
        KeyCase{"CtrlShiftC",         1, 'C',            ModControl | ModShift, 0},
        KeyCase{"PlainC",             1, 'C',            ModNone,               0},
        KeyCase{"AltX",               1, 'X',            ModAlt,                32},
        KeyCase{"CtrlAltX",           1, 'X',            ModAlt | ModControl,   0},
        KeyCase{"ReturnOnFind",       3, gui::KeyReturn, ModNone,               42},
        KeyCase{"AltXOnFind",         3, 'X',            ModAlt,                0},
        KeyCase{"EscapeOnMain",       1, gui::KeyEscape, ModNone,               0},
        KeyCase{"WindowWithoutTable", 2, gui::KeyEscape, ModNone,               0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(ShortcutTableTest, RegisteringAgainReplacesTheCommand) {
    // Repeats the combination that SetUp gave command 31; window 3 must keep its own 42.
    table_.Add(1, gui::KeyReturn, ModNone, 99);
    EXPECT_EQ(table_.Lookup(1, gui::KeyReturn, ModNone), 99);
    EXPECT_EQ(table_.Lookup(3, gui::KeyReturn, ModNone), 42);
}

TEST_F(ShortcutTableTest, RemoveWindowDropsOnlyThatTable) {
    table_.RemoveWindow(3);
    EXPECT_EQ(table_.Lookup(3, gui::KeyEscape, ModNone), 0);
    EXPECT_EQ(table_.Lookup(3, gui::KeyReturn, ModNone), 0);
    EXPECT_EQ(table_.Lookup(1, gui::KeyReturn, ModNone), 31);
}

}  // namespace
