// ExportWindow: a check-box row per result column, the delimiter and separator
// choices, and the buttons that start the dump or close the window. Row c stands
// for result column c and is named after that column's header in the result grid.
#include "tools/export_window.h"

#include <string>

#include "base/app_state.h"
#include "base/gadget_layout.h"
#include "base/ids.h"
#include "base/status.h"
#include "gui/gui.h"
#include "tools/dump_format.h"
#include "tools/row_marking.h"

namespace {

constexpr int ClientWidth = 220;
constexpr int ClientHeight = 560;
constexpr char Title[] = "Export list";

constexpr int ListHeaderWidth = 196;
constexpr int ComboDroppedHeight = 350;

using enum GadgetKind;
using gui::Align;
// In number order, which is also the order of creation (and of Tab).
// clang-format off
constexpr GadgetLayout ExportGadgets[] = {
    {ExportFrame,      Frame,        5,   5,   210, 550, "",                                        Align::Left, 0,           0},
    {ExportColumnList, CheckList,    10,  15,  200, 450, "collumn names",                           Align::Left, 0,           ListHeaderWidth},
    {ExportLabel,      Label,        10,  470, 200, 15,  " Data delimiter            Data separator", Align::Left, 0,           0},
    {DelimiterCombo,   DropDownList, 10,  485, 100, 25,  "",                                        Align::Left, ArialNormal, ComboDroppedHeight},
    {SeparatorCombo,   DropDownList, 110, 485, 100, 25,  "",                                        Align::Left, ArialNormal, ComboDroppedHeight},
    {ExportNowButton,  Button,       10,  520, 100, 30,  "Export now",                              Align::Left, 0,           0},
    {ExitExportButton, Button,       110, 520, 100, 30,  "Exit export",                             Align::Left, 0,           0},
};
// clang-format on

constexpr char NoDatabaseMessage[] = "There is no database open, we cannot dump data from nowhere!";
constexpr char NotDataMessage[] =
    "Cannot open dump window, last query run was not data, only collumn and table names";
constexpr char WindowErrorMessage[] = "Cannot open dump window, Program or window error";

// Ticks or unticks every row that stands for a result column, leaving none selected or
// focused; rows that do not exist are passed over.
void SetAllTicks(bool ticked) {
    for (int c = 0; c < AppState.ResultColumnCount; ++c) {
        gui::GridSetChecked(ExportColumnList, c, ticked);
        gui::GridSetRowSelected(ExportColumnList, c, false);
        gui::GridSetRowFocused(ExportColumnList, c, false);
    }
}

}  // namespace

void OpenExportWindow() {
    if (AppState.Db == nullptr) {
        ShowStatus(StatusError, NoDatabaseMessage);
        return;
    }
    if (AppState.LastAction != "RunQuery") {
        ShowStatus(StatusError, NotDataMessage);
        return;
    }
    if (OpenLaidOutWindow(ExportWindow, ClientWidth, ClientHeight, Title, ExportGadgets) == 0) {
        ShowStatus(StatusError, WindowErrorMessage);
        return;
    }
    gui::AddShortcut(ExportWindow, gui::KeyEscape, gui::ModNone, CmdCloseExport);
    gui::AddShortcut(ExportWindow, 'T', gui::ModControl, CmdTickAllColumns);
    gui::AddShortcut(ExportWindow, 'U', gui::ModControl, CmdUntickAllColumns);
    gui::GridSetBackground(ExportColumnList, NormalColour);
    gui::ShowAppWindow(ExportWindow);
    for (int c = 0; c < AppState.ResultColumnCount; ++c) {
        const std::string name = gui::GridHeader(ResultList, c);
        const std::string_view cell = name;
        gui::GridAppendRow(ExportColumnList, &cell, 1);
    }
    for (const DumpChoice& choice : DelimiterChoices) gui::AddItem(DelimiterCombo, choice.entry);
    for (const DumpChoice& choice : SeparatorChoices) gui::AddItem(SeparatorCombo, choice.entry);
    // The list takes the keys, so the space bar ticks the row at hand.
    gui::SetFocus(ExportColumnList);
}

void TickAllColumns() {
    if (!gui::GadgetExists(ExportColumnList)) return;
    gui::SetFocus(ExportColumnList);
    SetAllTicks(true);
    ShowStatus(StatusInfo, std::to_string(AppState.ResultColumnCount) + TaggedMessageEnd);
}

void UntickAllColumns() {
    SetAllTicks(false);
    ShowStatus(StatusInfo, std::to_string(AppState.ResultColumnCount) + UntaggedMessageEnd);
}
