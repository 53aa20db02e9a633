// The layout of MainWindow as start-up leaves it: gadgets, texts, grid, splitter, status
// bar and tooltips.
#include <string>

#include "../support/program_fixture.h"
#include "gui/gui.h"

namespace {

// Checks MainWindow as Start() leaves it, reading the gadgets back through gui::driver. Two case
// tables feed parameterised tests, one for rectangles and texts, one for balloon tips; plain
// fixtures cover the client area, the grid, the empty lists and the splitter. Each test calls
// Start() before it asks for a gadget. Only the splitter test gives input, and it calls Idle()
// after each drag before it reads the new sizes.
struct GadgetCase {
    // Used as the test name suffix, so it must be unique in its table and hold only letters,
    // digits and underscores.
    const char* name;
    int gadget;
    // In the order x, y, width, height. Rows can depend on each other: TableList starts at 60 and
    // is 100 high, the bar takes 7, so ColumnList starts at 167 and ends at 167 + 319 = 486, just
    // as SchemaSplitter does at 60 + 426.
    gui::Rect rect;
    // Empty skips the text check, so such a row covers existence and rectangle only.
    std::string text;
};

class MainWindowGadgetTest : public ProgramTest,
                             public ::testing::WithParamInterface<GadgetCase> {};

TEST_P(MainWindowGadgetTest, SitsWhereTheLayoutPutsIt) {
    Start();
    const GadgetCase& c = GetParam();
    ASSERT_TRUE(gui::GadgetExists(c.gadget));
    EXPECT_EQ(gui::driver::GadgetRect(c.gadget), c.rect);
    if (!c.text.empty()) {
        EXPECT_EQ(gui::GadgetText(c.gadget), c.text);
    }
}

// TableList and ColumnList sit in the splitter: 100 high above the 7-pixel bar, the rest
// below it.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Gadgets, MainWindowGadgetTest,
    ::testing::Values(
        GadgetCase{"ResultFrame",    ResultFrame,    {5, 0, 710, 530},     ""},
        GadgetCase{"ResultList",     ResultList,     {10, 10, 700, 515},   ""},
        GadgetCase{"QueryFrame",     QueryFrame,     {5, 530, 710, 45},    ""},
        GadgetCase{"QueryLabel",     QueryLabel,     {10, 550, 50, 17},    "Query  "},
        GadgetCase{"QueryCombo",     QueryCombo,     {60, 545, 650, 25},   ""},
        GadgetCase{"SideFrame",      SideFrame,      {720, 0, 180, 530},   ""},
        GadgetCase{"OpenButton",     OpenButton,     {725, 15, 170, 20},   "Open another database"},
        GadgetCase{"TablesLabel",    TablesLabel,    {725, 40, 170, 15},   "Table names in the database"},
        GadgetCase{"TableList",      TableList,      {725, 60, 170, 100},  ""},
        GadgetCase{"ColumnList",     ColumnList,     {725, 167, 170, 319}, ""},
        GadgetCase{"ColumnsLabel",   ColumnsLabel,   {725, 485, 170, 15},  "Columns names in selected table"},
        GadgetCase{"ExportButton",   ExportButton,   {725, 505, 170, 20},  "Export SQLite data dump to disk"},
        GadgetCase{"ButtonFrame",    ButtonFrame,    {720, 530, 180, 45},  ""},
        GadgetCase{"HelpButton",     HelpButton,     {725, 545, 85, 20},   "Help"},
        GadgetCase{"ExitButton",     ExitButton,     {810, 545, 85, 20},   "Exit"},
        GadgetCase{"SchemaSplitter", SchemaSplitter, {725, 60, 170, 426},  ""}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

class MainWindowTest : public ProgramTest {};

// The lowest gadgets end at 530 + 45 = 575 and the rightmost at 720 + 180 = 900, which leaves 27
// pixels below them and 5 to the right.
TEST_F(MainWindowTest, ClientAreaIs905By602) {
    Start();
    const gui::Rect client = gui::driver::WindowClientRect(MainWindow);
    EXPECT_EQ(client.width, 905);
    EXPECT_EQ(client.height, 602);
}

TEST_F(MainWindowTest, GridStartsWithTheOneWideItemslistColumnAndNoRows) {
    Start();
    EXPECT_EQ(gui::driver::GridColumnCount(ResultList), 1);
    EXPECT_EQ(gui::GridHeader(ResultList, 0), "itemslist");
    EXPECT_EQ(gui::driver::GridColumnWidth(ResultList, 0), 2048);
    EXPECT_EQ(gui::GridRowCount(ResultList), 0);
}

TEST_F(MainWindowTest, ListsAndQueryBoxStartEmpty) {
    Start();
    EXPECT_EQ(gui::ItemCount(TableList), 0);
    EXPECT_EQ(gui::ItemCount(ColumnList), 0);
    EXPECT_EQ(gui::ItemCount(QueryCombo), 0);
    // The edit text of a combo box is separate from its list, so zero items alone would not show
    // that the box is blank.
    EXPECT_EQ(gui::GadgetText(QueryCombo), "");
}

// The position is the height of TableList. The bar keeps 7 of the 426 pixels, so the two lists
// share 419: position 0 gives heights 0 and 419, position 419 gives 419 and 0.
TEST_F(MainWindowTest, SplitterStartsAt100AndItsBarCanBeDraggedToEitherEnd) {
    Start();
    EXPECT_EQ(gui::driver::SplitterPosition(SchemaSplitter), 100);
    gui::driver::DragSplitter(SchemaSplitter, 0);
    Idle();
    EXPECT_EQ(gui::driver::GadgetRect(TableList).height, 0);
    EXPECT_EQ(gui::driver::GadgetRect(ColumnList).height, 419);
    gui::driver::DragSplitter(SchemaSplitter, 419);
    Idle();
    EXPECT_EQ(gui::driver::GadgetRect(TableList).height, 419);
    EXPECT_EQ(gui::driver::GadgetRect(ColumnList).height, 0);
    // The splitter's own events do nothing.
    EXPECT_EQ(AppState.QuitRequested, 0);
    // Still the start-up text, so neither drag led to a report in the message field.
    EXPECT_EQ(Message(), "Information: Record(s)");
}

struct TipCase {
    const char* name;
    int gadget;
    // Compared even when empty, unlike the text in GadgetCase: an empty string states that the
    // gadget has no tip.
    std::string text;
};

class MainWindowTipTest : public ProgramTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(MainWindowTipTest, CarriesItsBalloonText) {
    Start();
    EXPECT_EQ(gui::driver::BalloonTipText(GetParam().gadget), GetParam().text);
}

// The texts are compared character for character, spelling included, so a reworded tip needs the
// same change here.
INSTANTIATE_TEST_SUITE_P(
    Tips, MainWindowTipTest,
    ::testing::Values(
        TipCase{"ResultList", ResultList,
                "All returned data will be shown in this list with collumns automatically being "
                "added as needed"},
        TipCase{"QueryCombo", QueryCombo,
                "Type in a properly formatted SQL query in here or select a previous one from the "
                "list and press ENTER/RETURN to execute it"},
        TipCase{"OpenButton", OpenButton,
                "Left Mouse Click on this button to select a database to open"},
        TipCase{"TableList", TableList,
                "Left Mouse Click on a table entry in this list to show the collumns that it "
                "contains"},
        TipCase{"ColumnList", ColumnList,
                "Left Mouse Clicking on here shows the column name and its' type"},
        TipCase{"ExportButton", ExportButton,
                "Left Mouse Click on this button to save the returned data to a CSV format file on "
                "disk"},
        TipCase{"HelpButton", HelpButton,
                "Left Mouse Click on this button to show a help screen to the program user"},
        TipCase{"ExitButton", ExitButton,
                "Left Mouse Click on this button to exit this program immediately"},
        TipCase{"NoneOnQueryLabel", QueryLabel, ""}, TipCase{"NoneOnTablesLabel", TablesLabel, ""},
        TipCase{"NoneOnResultFrame", ResultFrame, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
