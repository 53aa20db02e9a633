// Windows described as data: a row of a layout table per gadget, in client pixels. A window
// with no sizing border is laid down once from its table.
#pragma once

#include <span>

#include "gui/gui.h"

enum class GadgetKind { Frame, Label, Button, Combo, DropDownList, ListBox, Grid, CheckList };

struct GadgetLayout {
    int gadget;
    GadgetKind kind;
    int x, y, width, height;
    const char* text;  // of a label or button; a grid's or check list's first column header
    gui::Align align;  // of a label's text
    int font;          // 0: the system's font
    int extent;        // a combo's height with its list dropped; a grid's or check list's first
                       // column width
};

// Creates the gadgets of `window` in the table's order, which is also the order of Tab, each
// with its font; a gadget that cannot be created is left out.
void CreateGadgets(int window, std::span<const GadgetLayout> gadgets);
// Closes a window of that number that is open, then creates it hidden with the given client
// size and title and lays its gadgets down (CreateGadgets). 0 when the window cannot be had.
gui::WindowHandle OpenLaidOutWindow(int window, int clientWidth, int clientHeight,
                                    const char* title, std::span<const GadgetLayout> gadgets);
