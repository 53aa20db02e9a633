// MainWindow: the fixed layout of its fifteen gadgets, its status bar, the balloon tooltips,
// the keyboard shortcuts and the splitter between the table and column lists. The window
// has no sizing border, so the layout is laid down once in client pixels.
#include "app/main_window.h"

#include "base/gadget_layout.h"
#include "base/ids.h"

namespace {

constexpr int ClientWidth = 905;
constexpr int ClientHeight = 602;

constexpr int ResultColumnWidth = 2048;  // wide enough to give the grid a scroll bar
constexpr int QueryComboDroppedHeight = 350;

using enum GadgetKind;
using gui::Align;
// In number order, which is also the order of creation.
// clang-format off
constexpr GadgetLayout MainGadgets[] = {
    {ResultFrame,  Frame,   5,   0,   710, 530, "",                                Align::Left,   0,           0},
    {ResultList,   Grid,    10,  10,  700, 515, "itemslist",                       Align::Left,   ArialNormal, ResultColumnWidth},
    {QueryFrame,   Frame,   5,   530, 710, 45,  "",                                Align::Left,   0,           0},
    {QueryLabel,   Label,   10,  550, 50,  17,  "Query  ",                         Align::Right,  ArialNormal, 0},
    {QueryCombo,   Combo,   60,  545, 650, 25,  "",                                Align::Left,   ArialNormal, QueryComboDroppedHeight},
    {SideFrame,    Frame,   720, 0,   180, 530, "",                                Align::Left,   0,           0},
    {OpenButton,   Button,  725, 15,  170, 20,  "Open another database",           Align::Left,   ArialSmall,  0},
    {TablesLabel,  Label,   725, 40,  170, 15,  "Table names in the database",     Align::Centre, ArialSmall,  0},
    {TableList,    ListBox, 725, 55,  170, 290, "",                                Align::Left,   ArialNormal, 0},
    {ColumnList,   ListBox, 725, 355, 170, 125, "",                                Align::Left,   ArialNormal, 0},
    {ColumnsLabel, Label,   725, 485, 170, 15,  "Columns names in selected table", Align::Centre, ArialSmall,  0},
    {ExportButton, Button,  725, 505, 170, 20,  "Export SQLite data dump to disk", Align::Left,   ArialSmall,  0},
    {ButtonFrame,  Frame,   720, 530, 180, 45,  "",                                Align::Left,   0,           0},
    {HelpButton,   Button,  725, 545, 85,  20,  "Help",                            Align::Left,   ArialNormal, 0},
    {ExitButton,   Button,  810, 545, 85,  20,  "Exit",                            Align::Left,   ArialNormal, 0},
};
// clang-format on

// Tooltip look: black text on blue, wrapped at 180 pixels.
constexpr std::uint32_t TipTextColour = 0;
constexpr std::uint32_t TipBackColour = 16092170;  // RGB 10, 140, 245
constexpr int TipWidth = 180;

struct Tip {
    int gadget;
    const char* text;
};
constexpr Tip MainTips[] = {
    {ResultList,
     "All returned data will be shown in this list with collumns automatically being added as "
     "needed"},
    {QueryCombo,
     "Type in a properly formatted SQL query in here or select a previous one from the list and "
     "press ENTER/RETURN to execute it"},
    {OpenButton, "Left Mouse Click on this button to select a database to open"},
    {TableList,
     "Left Mouse Click on a table entry in this list to show the collumns that it contains"},
    {ColumnList, "Left Mouse Clicking on here shows the column name and its' type"},
    {ExportButton,
     "Left Mouse Click on this button to save the returned data to a CSV format file on disk"},
    {HelpButton, "Left Mouse Click on this button to show a help screen to the program user"},
    {ExitButton, "Left Mouse Click on this button to exit this program immediately"},
};

struct Shortcut {
    int key, modifiers, command;
};
// clang-format off
constexpr Shortcut MainShortcuts[] = {
    {gui::KeyReturn, gui::ModNone,    CmdRunQuery},
    {'X',            gui::ModAlt,     CmdQuit},
    {'O',            gui::ModControl, CmdOpenDatabase},
    {'F',            gui::ModControl, CmdFind},
    {'C',            gui::ModControl, CmdCopyMarked},
    {'T',            gui::ModControl, CmdMarkAllRows},
    {'U',            gui::ModControl, CmdUnmarkAllRows},
};
// clang-format on

// The splitter's bar with the separator is 7 pixels; the upper list starts 100 high.
constexpr int SplitterPosition = 100;

}  // namespace

gui::WindowHandle BuildMainWindow() {
    const gui::WindowHandle handle =
        gui::OpenWindow(MainWindow, ClientWidth, ClientHeight, "SQLite - ");
    if (handle == 0) return 0;
    gui::LoadFont(ArialNormal, "Arial", 10);
    gui::LoadFont(ArialSmall, "Arial", 8);
    CreateGadgets(MainWindow, MainGadgets);
    // The count field ends at 912, beyond the 905-pixel client width: its last pixels are
    // never seen, which the layout accepts.
    const int fieldRightEdges[] = {712, 912};
    gui::CreateStatusBar(MainWindow, fieldRightEdges, 2, 18);
    return handle;
}

void AddBalloonTip(int window, int gadget, const std::string& text) {
    gui::AttachBalloonTip(window, gadget, text, TipTextColour, TipBackColour, TipWidth);
}

void AddMainWindowTips() {
    for (const Tip& tip : MainTips) AddBalloonTip(MainWindow, tip.gadget, tip.text);
}

void RegisterMainShortcuts() {
    for (const Shortcut& s : MainShortcuts)
        gui::AddShortcut(MainWindow, s.key, s.modifiers, s.command);
}

void BuildSchemaSplitter() {
    gui::CreateSplitter(MainWindow, SchemaSplitter, 725, 60, 170, 426, TableList, ColumnList, true);
    gui::SetSplitterPosition(SchemaSplitter, SplitterPosition);
}
