// The find window when the window system refuses it, and the fonts of its gadgets: what only
// the headless gadget library can stage or read back.
#include "../scenario/db_scenario.h"
#include "driver/headless/headless_hooks.h"

namespace {

class FindWindowHeadless : public DbScenario {
  protected:
    void SetUp() override {
        DbScenario::SetUp();
        Open(MakeDb("t.db", "CREATE TABLE t(a); INSERT INTO t VALUES ('abc');"));
        Run("SELECT a FROM t");
    }
};

TEST_F(FindWindowHeadless, AWindowThatCannotBeCreatedIsReported) {
    gui::headless::FailNextOpenWindow();
    gui::driver::PressKey('F', gui::ModControl);
    Idle();
    EXPECT_EQ(Message(), "Error: Cannot open find window, program or window error");
    EXPECT_FALSE(gui::driver::WindowExists(FindWindow));
    EXPECT_EQ(gui::driver::ActiveWindow(), MainWindow);
}

TEST_F(FindWindowHeadless, OnlyTheSearchBoxHasAFontOfItsOwn) {
    gui::driver::PressKey('F', gui::ModControl);
    Idle();
    ASSERT_TRUE(gui::driver::WindowExists(FindWindow));
    EXPECT_EQ(gui::headless::GadgetFont(FindCombo), ArialNormal);
    for (int gadget : {FindFrame, FirstMatchButton, NextMatchButton, FindAllButton, ClearTextButton,
                       ExitFindButton}) {
        EXPECT_EQ(gui::headless::GadgetFont(gadget), 0) << gadget;
    }
}

}  // namespace
