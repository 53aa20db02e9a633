// The one place that turns a row of a layout table into a gadget.
#include "base/gadget_layout.h"

namespace {

// Which fields of a row count depends on its kind: align reaches only labels, and extent only
// combos, grids and check lists. The switch has no default, so a new GadgetKind needs its own case
// here or its rows create nothing.
void CreateGadget(int window, const GadgetLayout& g) {
    switch (g.kind) {
        case GadgetKind::Frame:
            gui::CreateFrame(window, g.gadget, g.x, g.y, g.width, g.height);
            break;
        case GadgetKind::Label:
            gui::CreateLabel(window, g.gadget, g.x, g.y, g.width, g.height, g.text, g.align);
            break;
        case GadgetKind::Button:
            gui::CreateButton(window, g.gadget, g.x, g.y, g.width, g.height, g.text);
            break;
        case GadgetKind::Combo:
        case GadgetKind::DropDownList:
            // The height is that of the closed box and extent that of the dropped one:
            // QueryCombo's row gives 25 and 350.
            gui::CreateCombo(window, g.gadget, g.x, g.y, g.width, g.height, g.extent,
                             g.kind == GadgetKind::Combo ? gui::ComboStyle::Editable
                                                         : gui::ComboStyle::DropDownList);
            break;
        case GadgetKind::ListBox:
            gui::CreateListBox(window, g.gadget, g.x, g.y, g.width, g.height);
            break;
        case GadgetKind::Grid:
            gui::CreateGrid(window, g.gadget, g.x, g.y, g.width, g.height, g.text, g.extent);
            break;
        case GadgetKind::CheckList:
            gui::CreateCheckList(window, g.gadget, g.x, g.y, g.width, g.height, g.text, g.extent);
            break;
    }
    // Zero is kept for the system's font, so font numbers start at 1. BuildMainWindow loads its
    // fonts before it creates the gadgets that name them here.
    if (g.font != 0) gui::SetGadgetFont(g.gadget, g.font);
}

}  // namespace

void CreateGadgets(int window, std::span<const GadgetLayout> gadgets) {
    for (const GadgetLayout& gadget : gadgets) CreateGadget(window, gadget);
}

gui::WindowHandle OpenLaidOutWindow(int window, int clientWidth, int clientHeight,
                                    const char* title, std::span<const GadgetLayout> gadgets) {
    // The table's gadget numbers are fixed, so a second opening would create the same numbers
    // again while the first window still held them.
    gui::CloseAppWindow(window);
    const gui::WindowHandle handle = gui::OpenWindow(window, clientWidth, clientHeight, title);
    if (handle != 0) CreateGadgets(window, gadgets);
    return handle;
}
