// What only the headless gadget library reads back of the export window: the fonts, the
// drop-down heights, the list's background and the focus stops, and the failure of the window
// system when the window is to be created.
#include "../scenario/export_scenario.h"
#include "driver/headless/headless_hooks.h"

namespace {

class ExportWindowHeadlessTest : public ExportScenario {
  protected:
    void SetUp() override {
        ExportScenario::SetUp();
        Open(MakeDb("t.db", "CREATE TABLE t(a, b); INSERT INTO t VALUES (1, 2);"));
        Run("SELECT a, b FROM t");
    }
};

TEST_F(ExportWindowHeadlessTest, ListsAreArialAndTheCheckListIsNormalColour) {
    OpenExport();
    EXPECT_EQ(gui::headless::GridBackground(ExportColumnList), NormalColour);
    for (const int combo : {DelimiterCombo, SeparatorCombo}) {
        EXPECT_EQ(gui::headless::GadgetFont(combo), ArialNormal);
        EXPECT_EQ(gui::headless::ComboDroppedHeight(combo), 350);
        EXPECT_EQ(gui::driver::GadgetRect(combo).height, 25);
    }
    for (const int gadget : {ExportFrame, ExportColumnList, ExportLabel, ExportNowButton})
        EXPECT_EQ(gui::headless::GadgetFont(gadget), 0) << gadget;  // the system's font
    for (const int gadget :
         {ExportColumnList, DelimiterCombo, SeparatorCombo, ExportNowButton, ExitExportButton})
        EXPECT_TRUE(gui::headless::IsFocusStop(gadget)) << gadget;
}

TEST_F(ExportWindowHeadlessTest, AWindowThatCannotBeCreatedIsReportedAndTheOldOneIsGone) {
    OpenExport();
    ASSERT_TRUE(gui::driver::WindowExists(ExportWindow));
    gui::headless::FailNextOpenWindow();
    OpenExport();
    EXPECT_EQ(Message(), "Error: Cannot open dump window, Program or window error");
    EXPECT_FALSE(gui::driver::WindowExists(ExportWindow));
    EXPECT_FALSE(gui::GadgetExists(ExportColumnList));
}

}  // namespace
