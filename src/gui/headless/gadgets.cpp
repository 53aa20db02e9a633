// Headless gadgets: creation, texts, items, the splitter and the keyboard focus.
#include <algorithm>
#include <utility>

#include "gui/headless/model.h"

namespace gui {

using namespace headless;

namespace {

// Releases whatever the number held before and records a fresh gadget in the window, or
// answers null when the window does not exist.
Gadget* NewGadget(int window, int gadget, GadgetKind kind, int x, int y, int width, int height) {
    // The old gadget goes before the window is looked up, so a creation that fails for want of a
    // window still leaves the number empty.
    DestroyGadget(gadget);
    if (WindowAt(window) == nullptr) return nullptr;
    Gadget& g = State().gadgets[gadget];
    g.number = gadget;
    g.window = window;
    // MoveFocus sorts by this number, so Tab visits gadgets in order of creation; recreating a
    // gadget under its old number moves it to the end of that order.
    g.sequence = State().nextSequence++;
    g.kind = kind;
    g.rect = Rect{x, y, width, height};
    return &g;
}

bool NewList(int window, int gadget, GadgetKind kind, int x, int y, int width, int height,
             const std::string& header, int headerWidth) {
    Gadget* g = NewGadget(window, gadget, kind, x, y, width, height);
    if (g == nullptr) return false;
    g->list = std::make_unique<ListData>();
    g->list->headers.push_back(header);
    g->list->widths.push_back(headerWidth);
    // Headers, widths and the row store must agree on the number of columns; all three start with
    // one, and the column functions of the grid change them together.
    g->list->rows.Reset(1);
    g->list->checkBoxes = kind == GadgetKind::CheckList;
    return true;
}

// Places the two held gadgets above and below the bar (in window client pixels).
void LayOutSplitter(const Gadget& splitter) {
    // The splitter data must already be filled in, since it is dereferenced without a test.
    const SplitterData& s = *splitter.splitter;
    const Rect& r = splitter.rect;
    // The position is the height of the upper gadget, so it is zero high while the position is 0.
    if (Gadget* upper = GadgetAt(s.upper)) upper->rect = Rect{r.x, r.y, r.width, s.position};
    if (Gadget* lower = GadgetAt(s.lower)) {
        // With y 10, height 200, position 80 and a bar of 7, the upper gadget is 80 high and the
        // lower one starts at 97 with height 113. A splitter shorter than its bar would give a
        // negative height, hence the floor of 0.
        lower->rect = Rect{r.x, r.y + s.position + s.bar, r.width,
                           std::max(r.height - s.position - s.bar, 0)};
    }
}

// Only these two kinds keep their entries in items; grids and check lists keep rows in list
// instead.
bool HasItems(const Gadget& g) {
    return g.kind == GadgetKind::Combo || g.kind == GadgetKind::ListBox;
}

}  // namespace

bool CreateFrame(int window, int gadget, int x, int y, int width, int height) {
    return NewGadget(window, gadget, GadgetKind::Frame, x, y, width, height) != nullptr;
}

bool CreateLabel(int window, int gadget, int x, int y, int width, int height,
                 const std::string& text, Align align) {
    Gadget* g = NewGadget(window, gadget, GadgetKind::Label, x, y, width, height);
    if (g == nullptr) return false;
    g->text = text;
    g->align = align;
    return true;
}

bool CreateButton(int window, int gadget, int x, int y, int width, int height,
                  const std::string& text) {
    Gadget* g = NewGadget(window, gadget, GadgetKind::Button, x, y, width, height);
    if (g == nullptr) return false;
    g->text = text;
    return true;
}

bool CreateCombo(int window, int gadget, int x, int y, int width, int height, int droppedHeight,
                 ComboStyle style) {
    Gadget* g = NewGadget(window, gadget, GadgetKind::Combo, x, y, width, height);
    if (g == nullptr) return false;
    g->comboStyle = style;
    g->droppedHeight = droppedHeight;
    return true;
}

bool CreateListBox(int window, int gadget, int x, int y, int width, int height) {
    return NewGadget(window, gadget, GadgetKind::ListBox, x, y, width, height) != nullptr;
}

bool CreateGrid(int window, int gadget, int x, int y, int width, int height,
                const std::string& firstHeader, int firstWidth) {
    return NewList(window, gadget, GadgetKind::Grid, x, y, width, height, firstHeader, firstWidth);
}

bool CreateCheckList(int window, int gadget, int x, int y, int width, int height,
                     const std::string& header, int headerWidth) {
    return NewList(window, gadget, GadgetKind::CheckList, x, y, width, height, header, headerWidth);
}

bool CreateSplitter(int window, int gadget, int x, int y, int width, int height, int upperGadget,
                    int lowerGadget, bool separator) {
    const Gadget* upper = GadgetAt(upperGadget);
    const Gadget* lower = GadgetAt(lowerGadget);
    // Everything is checked before NewGadget, because that call releases the old holder of the
    // number; a request refused here changes nothing. The splitter may not reuse the number of a
    // gadget it is to hold, as creating it would destroy that gadget.
    if (upper == nullptr || lower == nullptr || upperGadget == lowerGadget ||
        upper->window != window || lower->window != window || gadget == upperGadget ||
        gadget == lowerGadget) {
        return false;
    }
    Gadget* g = NewGadget(window, gadget, GadgetKind::Splitter, x, y, width, height);
    if (g == nullptr) return false;
    // Looked up by number again, since the pointers taken above may refer to gadgets that
    // NewGadget has just released.
    if (GadgetAt(upperGadget) == nullptr || GadgetAt(lowerGadget) == nullptr) {
        // They were held by the splitter this one replaces and went with it.
        EraseGadget(gadget);
        return false;
    }
    // The bar is 7 pixels thick with a separator and 4 without. The position starts at 0, so the
    // lower gadget gets all the room below the bar until SetSplitterPosition is called.
    g->splitter = SplitterData{upperGadget, lowerGadget, separator ? 7 : 4, 0};
    GadgetAt(upperGadget)->splitterParent = gadget;
    GadgetAt(lowerGadget)->splitterParent = gadget;
    LayOutSplitter(*g);
    return true;
}

void SetSplitterPosition(int gadget, int position) {
    Gadget* g = GadgetAt(gadget);
    if (g == nullptr || !g->splitter) return;
    // The bar must stay inside the splitter: with height 200 and bar 7 the range is 0 to 193, so
    // 250 becomes 193 and the lower gadget is left with no height. The inner max keeps the upper
    // bound from falling below 0, for which std::clamp is undefined.
    g->splitter->position = std::clamp(position, 0, std::max(g->rect.height - g->splitter->bar, 0));
    LayOutSplitter(*g);
}

bool GadgetExists(int gadget) {
    return GadgetAt(gadget) != nullptr;
}

void SetGadgetFont(int gadget, int font) {
    if (Gadget* g = GadgetAt(gadget)) g->font = font;
}

void SetGadgetText(int gadget, const std::string& text) {
    Gadget* g = GadgetAt(gadget);
    if (g == nullptr) return;
    // Kinds without a text of their own ignore the call, and so does a combo box that is not
    // editable, whose text follows from its selection.
    switch (g->kind) {
        case GadgetKind::Label:
        case GadgetKind::Button:
            g->text = text;
            break;
        case GadgetKind::Combo:
            if (g->comboStyle == ComboStyle::Editable) g->text = text;
            break;
        default:
            break;
    }
}

std::string GadgetText(int gadget) {
    // A failure set by a test is thrown once: the exchange clears it first, so the next call
    // answers normally. It comes before the lookup and is thrown even for a number that has no
    // gadget.
    if (std::exception_ptr failure = std::exchange(State().gadgetTextFailure, nullptr))
        std::rethrow_exception(failure);
    const Gadget* g = GadgetAt(gadget);
    if (g == nullptr) return {};
    switch (g->kind) {
        case GadgetKind::Label:
        case GadgetKind::Button:
            return g->text;
        case GadgetKind::Combo:
            if (g->comboStyle == ComboStyle::Editable) return g->text;
            // Indexing is sound because the functions that change items or selected keep the
            // selection at -1 or on an existing entry.
            return g->selected >= 0 ? g->items[g->selected] : std::string();
        case GadgetKind::ListBox:
            return g->selected >= 0 ? g->items[g->selected] : std::string();
        default:
            return {};
    }
}

void SetFocus(int gadget) {
    FocusGadget(gadget);
}

void AddItem(int gadget, const std::string& text) {
    Gadget* g = GadgetAt(gadget);
    if (g != nullptr && HasItems(*g)) g->items.push_back(text);
}

void RemoveItem(int gadget, int index) {
    Gadget* g = GadgetAt(gadget);
    if (g == nullptr || !HasItems(*g) || index < 0 || index >= ItemCount(gadget)) return;
    g->items.erase(g->items.begin() + index);
    // The selection stays on its entry; an editable combo's edit text is its own.
    if (g->selected == index) {
        // No neighbour takes over when the selected entry itself is removed.
        g->selected = -1;
    } else if (g->selected > index) {
        // With entry 3 selected, removing entry 1 turns the selection into 2, which is the same
        // text.
        --g->selected;
    }
}

void SetItems(int gadget, const std::vector<std::string>& texts) {
    Gadget* g = GadgetAt(gadget);
    if (g == nullptr || !HasItems(*g)) return;
    g->items = texts;
    // The old index could lie beyond the end of a shorter new list, so it is dropped even if the
    // same text is still there.
    g->selected = -1;
    // Emptying a combo box empties its edit field too, as the system control does.
    if (g->kind == GadgetKind::Combo) g->text.clear();
}

int ItemCount(int gadget) {
    const Gadget* g = GadgetAt(gadget);
    if (g == nullptr) return 0;
    // Lists count their rows here, although ItemText answers an empty string for them; their cells
    // are read with GridCell.
    if (g->list) return g->list->rows.Rows();
    return HasItems(*g) ? static_cast<int>(g->items.size()) : 0;
}

std::string ItemText(int gadget, int index) {
    const Gadget* g = GadgetAt(gadget);
    if (g == nullptr || !HasItems(*g) || index < 0 || index >= static_cast<int>(g->items.size())) {
        return {};
    }
    return g->items[index];
}

int SelectedItem(int gadget) {
    const Gadget* g = GadgetAt(gadget);
    return g != nullptr && HasItems(*g) ? g->selected : -1;
}

void SelectItem(int gadget, int index) {
    Gadget* g = GadgetAt(gadget);
    if (g == nullptr || !HasItems(*g)) return;
    // An index of -1 is valid and clears the selection, while one out of range leaves the current
    // selection as it was.
    if (index < -1 || index >= static_cast<int>(g->items.size())) return;
    // No event is pushed, unlike a move with the arrow keys in GadgetKey, which reports a
    // LeftClick.
    g->selected = index;
    if (g->kind == GadgetKind::Combo && g->comboStyle == ComboStyle::Editable) {
        // GadgetText reads an editable combo's text and not its selection, so the chosen entry has
        // to be copied there; clearing the selection empties it.
        g->text = index >= 0 ? g->items[index] : std::string();
    }
}

}  // namespace gui
