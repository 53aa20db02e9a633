// The find window: its fixed layout, its two keyboard shortcuts, and the refusals that keep
// it from opening over nothing. The search itself is in find.cpp.
#include "tools/find_window.h"

#include "base/app_state.h"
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

struct ButtonLayout {
    int gadget;
    int x;
    const char* text;
};
constexpr int ButtonTop = 55;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 30;
// In number order, which is also the order of creation (and of Tab).
constexpr ButtonLayout FindButtons[] = {
    {FirstMatchButton, 10, "First match"}, {NextMatchButton, 85, "Next match"},
    {FindAllButton, 160, "Find all"},      {ClearTextButton, 235, "Clear text"},
    {ExitFindButton, 320, "Exit find"},
};

// Creates the window (closing an earlier one) and its gadgets; 0 when the window cannot be
// had. The buttons keep the system's default GUI font.
gui::WindowHandle BuildFindWindow() {
    gui::CloseAppWindow(FindWindow);
    const gui::WindowHandle handle =
        gui::OpenWindow(FindWindow, ClientWidth, ClientHeight, FindTitle);
    if (handle == 0) return 0;
    gui::CreateFrame(FindWindow, FindFrame, 5, 5, 395, 85);
    gui::CreateCombo(FindWindow, FindCombo, 10, 15, 385, 25, FindComboDroppedHeight,
                     gui::ComboStyle::Editable);
    gui::SetGadgetFont(FindCombo, ArialNormal);
    for (const ButtonLayout& b : FindButtons) {
        gui::CreateButton(FindWindow, b.gadget, b.x, ButtonTop, ButtonWidth, ButtonHeight, b.text);
    }
    return handle;
}

}  // namespace

void OpenFindWindow() {
    if (AppState.Db == nullptr) {
        ShowStatus(StatusError,
                   "There is no database open, we cannot find something inside nothing!");
        return;
    }
    if (gui::GridRowCount(ResultList) == 0) {
        ShowStatus(StatusError, "There is nothing in the list to search for idiot!!!");
        return;
    }
    if (BuildFindWindow() == 0) {
        ShowStatus(StatusError, "Cannot open find window, program or window error");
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
