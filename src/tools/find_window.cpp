// The find window: its fixed layout, its two keyboard shortcuts, and the refusals that keep
// it from opening over nothing. The search itself is in find.cpp.
#include "tools/find_window.h"

#include "base/app_state.h"
#include "base/gadget_layout.h"
#include "base/ids.h"
#include "base/status.h"
#include "gui/gui.h"
#include "tools/find.h"

namespace {

constexpr int ClientWidth = 405;
constexpr int ClientHeight = 95;
constexpr char FindTitle[] = "Find data";
// The list of the search box stays empty; a little room keeps the drop-down sensible.
constexpr int FindComboDroppedHeight = 100;

using enum GadgetKind;
using gui::Align;
// In number order, which is also the order of creation (and of Tab). The buttons keep the
// system's default GUI font.
// clang-format off
constexpr GadgetLayout FindGadgets[] = {
    {FindFrame,        Frame,  5,   5,  395, 85, "",            Align::Left, 0,           0},
    {FindCombo,        Combo,  10,  15, 385, 25, "",            Align::Left, ArialNormal, FindComboDroppedHeight},
    {FirstMatchButton, Button, 10,  55, 75,  30, "First match", Align::Left, 0,           0},
    {NextMatchButton,  Button, 85,  55, 75,  30, "Next match",  Align::Left, 0,           0},
    {FindAllButton,    Button, 160, 55, 75,  30, "Find all",    Align::Left, 0,           0},
    {ClearTextButton,  Button, 235, 55, 75,  30, "Clear text",  Align::Left, 0,           0},
    {ExitFindButton,   Button, 320, 55, 75,  30, "Exit find",   Align::Left, 0,           0},
};
// clang-format on

constexpr char NoDatabaseMessage[] =
    "There is no database open, we cannot find something inside nothing!";
constexpr char EmptyGridMessage[] = "There is nothing in the list to search for idiot!!!";
constexpr char WindowErrorMessage[] = "Cannot open find window, program or window error";

}  // namespace

void OpenFindWindow() {
    if (AppState.Db == nullptr) {
        ShowStatus(StatusError, NoDatabaseMessage);
        return;
    }
    if (gui::GridRowCount(ResultList) == 0) {
        ShowStatus(StatusError, EmptyGridMessage);
        return;
    }
    if (OpenLaidOutWindow(FindWindow, ClientWidth, ClientHeight, FindTitle, FindGadgets) == 0) {
        ShowStatus(StatusError, WindowErrorMessage);
        return;
    }
    // Registered before the window shows, so no key reaches it without them.
    gui::AddShortcut(FindWindow, gui::KeyEscape, gui::ModNone, CmdCloseFind);
    gui::AddShortcut(FindWindow, gui::KeyReturn, gui::ModNone, CmdFirstMatch);
    gui::ShowAppWindow(FindWindow);
    gui::SetFocus(FindCombo);
}

void ClearFindText() {
    gui::SetGadgetText(FindCombo, "");
}
