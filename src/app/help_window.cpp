// The help window: the keyboard shortcuts and what each control of the program does. It
// closes with Escape, its close box or its Close button (see the dispatch table).
#include "app/help_window.h"

#include "base/gadget_layout.h"
#include "base/ids.h"
#include "gui/gui.h"

namespace {

// Builds the window from a constant table: one label holding the whole help text and one button
// below it, both placed from the client size. OpenHelpWindow hands that table to
// OpenLaidOutWindow, then adds the Escape shortcut, shows the window and sets the focus. Shortcut
// and button carry only numbers, which the dispatch table maps to the same closing action.
constexpr int ClientWidth = 520;
// The label runs from y = 10 for 470 - 55 = 415, to 425; the button from 435 to 460, which leaves
// 10 between them and 10 below.
constexpr int ClientHeight = 470;

constexpr char HelpTitle[] = "Quillet - Help";

// The pieces join into one string, so one without \n at its end runs on into the next and needs
// its trailing space. Keys are written out by hand here: a changed shortcut needs its line changed
// too.
constexpr char HelpBody[] =
    "Keyboard shortcuts of the main window\n"
    "    Return: run the statement in the query box\n"
    "    Ctrl+O: open another database\n"
    "    Ctrl+F: open the find window\n"
    "    Ctrl+C: copy the marked rows of the grid to the clipboard\n"
    "    Ctrl+T / Ctrl+U: mark / unmark all rows of the grid\n"
    "    Alt+X: quit\n"
    "    Tab / Shift+Tab: move to the next / previous control\n"
    "Find window: Return finds the first match, Escape closes it.\n"
    "Export window: Ctrl+T / Ctrl+U tick / untick all columns, Escape closes it.\n"
    "\n"
    "The controls\n"
    "    Open another database: choose an SQLite file; its tables appear on the right.\n"
    "    Table names: click a table to list its columns and count its records; "
    "double-click it to start a query on it.\n"
    "    Column names: click a column to see its declared type; double-click it to "
    "start a query on it. Drag the bar above the list to share the room.\n"
    "    Query: type a statement or pick an earlier one from the list, then press Return; "
    "the grid shows the rows it returns.\n"
    "    Export SQLite data dump to disk: write chosen columns of the result to a text file.\n"
    "    Exit: quit the program.\n"
    "Minimising the main window puts it in the tray; double-click the icon there to bring "
    "it back.";

constexpr int CloseWidth = 100;
// (520 - 100) / 2 = 210 on either side.
constexpr int CloseX = (ClientWidth - CloseWidth) / 2;  // centred

using enum GadgetKind;
using gui::Align;
// clang-format off
constexpr GadgetLayout HelpGadgets[] = {
    {HelpText,        Label,  10,     10,                ClientWidth - 20, ClientHeight - 55, HelpBody, Align::Left, ArialNormal, 0},
    {CloseHelpButton, Button, CloseX, ClientHeight - 35, CloseWidth,       25,                "Close",  Align::Left, ArialNormal, 0},
};
// clang-format on

}  // namespace

void OpenHelpWindow() {
    // On 0 the shortcut, the showing and the focus are all skipped.
    if (OpenLaidOutWindow(HelpWindow, ClientWidth, ClientHeight, HelpTitle, HelpGadgets) == 0) {
        return;
    }
    gui::AddShortcut(HelpWindow, gui::KeyEscape, gui::ModNone, CmdCloseHelp);
    gui::ShowAppWindow(HelpWindow);
    gui::SetFocus(CloseHelpButton);
}
