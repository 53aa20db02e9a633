// The model's bookkeeping shared by the headless gadget library's parts: look-ups,
// destruction and the activation and focus rules of a window system.
#include "gui/headless/model.h"

#include <algorithm>

#include "gui/event_queue.h"
#include "gui/shortcut_table.h"

namespace gui::headless {

// The model is built at the first call and lives until the program ends, so references and
// pointers into it may be kept between calls.
Model& State() {
    static Model model;
    return model;
}

Window* WindowAt(int window) {
    auto it = State().windows.find(window);
    return it == State().windows.end() ? nullptr : &it->second;
}

// Looks in the one-entry cache before the map. The cached pointer stays good while other gadgets
// are added, because a std::map does not move its elements; only an erase can spoil it. A number
// that is not found leaves the cache as it was.
Gadget* GadgetAt(int gadget) {
    Model& m = State();
    if (m.lastFound != nullptr && m.lastFoundNumber == gadget) return m.lastFound;
    auto it = m.gadgets.find(gadget);
    if (it == m.gadgets.end()) return nullptr;
    m.lastFoundNumber = gadget;
    m.lastFound = &it->second;
    return m.lastFound;
}

void EraseGadget(int gadget) {
    Model& m = State();
    // Cleared whichever gadget goes, not only the cached one; the next look-up simply fills it
    // again.
    m.lastFound = nullptr;
    m.gadgets.erase(gadget);
}

ListData* ListAt(int gadget) {
    Gadget* g = GadgetAt(gadget);
    return g == nullptr ? nullptr : g->list.get();
}

StatusField* FieldAt(int window, int field) {
    Window* w = WindowAt(window);
    if (w == nullptr || field < 0 || field >= static_cast<int>(w->fields.size())) return nullptr;
    return &w->fields[field];
}

bool ValidColumn(const ListData& list, int column) {
    return column >= 0 && column < static_cast<int>(list.headers.size());
}

bool ValidRow(const ListData& list, int row) {
    return row >= 0 && row < list.rows.Rows();
}

// Window 1 gives 0x10010 and window 2 gives 0x10020.
WindowHandle HandleOf(int window) {
    // Any value that is not 0 and differs per window will do for a handle.
    return WindowAt(window) != nullptr ? static_cast<WindowHandle>(0x10000 + window * 16) : 0;
}

void DestroyGadget(int gadget) {
    Gadget* g = GadgetAt(gadget);
    if (g == nullptr) return;
    if (Window* w = WindowAt(g->window); w != nullptr && w->focus == gadget) w->focus = 0;
    // A splitter takes the two gadgets it holds with it, as a parent window does.
    std::optional<SplitterData> held = g->splitter;
    // g points into the record erased here, so it must not be used below; the splitter's data was
    // copied for that reason.
    EraseGadget(gadget);
    if (held) {
        DestroyGadget(held->upper);
        DestroyGadget(held->lower);
    }
}

void DestroyWindow(int window) {
    Model& m = State();
    if (m.windows.count(window) == 0) return;
    // The numbers are collected first because DestroyGadget erases from the map this loop walks.
    std::vector<int> owned;
    for (const auto& [number, gadget] : m.gadgets) {
        if (gadget.window == window) owned.push_back(number);
    }
    // A splitter may already have taken a later number with it; DestroyGadget then finds nothing
    // and returns.
    for (int number : owned) DestroyGadget(number);
    std::erase_if(m.trayIcons,
                  [window](const auto& entry) { return entry.second.window == window; });
    Shortcuts().RemoveWindow(window);
    ProgramEvents().DiscardWindow(window);
    m.windows.erase(window);
    std::erase(m.zOrder, window);
    // activeWindow must still name the destroyed window here, since PassActivationOn does nothing
    // for any other.
    if (m.activeWindow == window) PassActivationOn(window);
}

void ActivateWindow(int window) {
    Model& m = State();
    if (m.windows.count(window) == 0) return;
    // Removed before it is put in front, so that a window stands in the order once.
    std::erase(m.zOrder, window);
    m.zOrder.insert(m.zOrder.begin(), window);
    m.activeWindow = window;
}

void PassActivationOn(int window) {
    Model& m = State();
    if (m.activeWindow != window) return;
    m.activeWindow = 0;
    for (int candidate : m.zOrder) {
        const Window* w = WindowAt(candidate);
        if (candidate != window && w != nullptr && w->visible && !w->minimised) {
            // ActivateWindow rearranges zOrder, which the loop is walking, so the return must
            // follow at once.
            ActivateWindow(candidate);
            return;
        }
    }
}

void FocusGadget(int gadget) {
    Gadget* g = GadgetAt(gadget);
    if (g == nullptr) return;
    Window* w = WindowAt(g->window);
    if (w == nullptr) return;
    w->focus = gadget;
    ActivateWindow(g->window);
}

void QueueInput(std::function<void()> message) {
    State().input.push_back(std::move(message));
}

// A height of 300 gives (300 - 28) / 17 = 16 rows; a height of 30 would give 0 and is raised to 1.
int VisibleRows(const Gadget& gadget) {
    // Header 24 pixels, rows 17 pixels high (Arial 10 point at 96 dpi), 2-pixel edges.
    return std::max(1, (gadget.rect.height - 24 - 4) / 17);
}

}  // namespace gui::headless
