// The headless-only controls and read-backs of headless_hooks.h.
#include <algorithm>
#include <utility>

#include "driver/headless/headless_hooks.h"
#include "gui/headless/model.h"

namespace gui::headless {

// The stored turn is absolute: the polls counted so far, plus `polls`, plus one. With 5 polls
// counted and `polls` 2 it is 8, the third call from now; a negative `polls` counts as 0 and gives
// 6, the very next call.
void QueueInputAfterPolls(int polls, std::function<void()> action) {
    State().delayedInput.push_back(
        Model::DelayedInput{State().polls + std::max(polls, 0) + 1, std::move(action)});
}

// Counts the queue of input alone. An action still waiting in `delayedInput` is not in the number,
// so 0 does not mean that nothing more will come.
int PendingInput() {
    return static_cast<int>(State().input.size());
}

void SetTrayAvailable(bool available) {
    State().trayAvailable = available;
}

// A flag, not a count: two calls before the next OpenWindow still arm a single failure.
void FailNextOpenWindow() {
    State().failNextWindow = true;
}

// One failure is held at a time; a second call before it is thrown replaces the first.
void ThrowFromNextGadgetText(std::exception_ptr failure) {
    State().gadgetTextFailure = std::move(failure);
}

void LimitClipboardMemory(std::uint64_t bytes) {
    State().clipboardMemoryLimit = bytes;
}

void SetClipboardRefuses(bool refuses) {
    State().clipboardRefuses = refuses;
}

int GadgetFont(int gadget) {
    const Gadget* g = GadgetAt(gadget);
    return g != nullptr ? g->font : 0;
}

std::string FontFace(int font) {
    auto it = State().fonts.find(font);
    return it != State().fonts.end() ? it->second.face : std::string();
}

int FontPoints(int font) {
    auto it = State().fonts.find(font);
    return it != State().fonts.end() ? it->second.points : 0;
}

bool ImageExists(int image) {
    return State().images.count(image) != 0;
}

int TrayIconImage(int icon) {
    auto it = State().trayIcons.find(icon);
    return it != State().trayIcons.end() ? it->second.image : -1;
}

int TrayIconWindow(int icon) {
    auto it = State().trayIcons.find(icon);
    return it != State().trayIcons.end() ? it->second.window : 0;
}

std::uint32_t StatusBackground(int window) {
    const Window* w = WindowAt(window);
    return w != nullptr ? w->statusBackground : 0;
}

// The range is checked before the index is used: with three fields, 0 to 2 are read and 3 or -1
// answers 0. The size is cast to int so that a negative field is compared as a negative number.
int StatusFieldRightEdge(int window, int field) {
    const Window* w = WindowAt(window);
    if (w == nullptr || field < 0 || field >= static_cast<int>(w->fields.size())) return 0;
    return w->fields[field].rightEdge;
}

int StatusImage(int window, int field) {
    const Window* w = WindowAt(window);
    if (w == nullptr || field < 0 || field >= static_cast<int>(w->fields.size())) return -1;
    return w->fields[field].image;
}

// A gadget without list data answers 0, which cannot be told from a background colour of 0.
std::uint32_t GridBackground(int gadget) {
    const ListData* list = ListAt(gadget);
    return list != nullptr ? list->background : 0;
}

bool IsFocusStop(int gadget) {
    const Gadget* g = GadgetAt(gadget);
    return g != nullptr && g->FocusStop();
}

int ComboDroppedHeight(int gadget) {
    const Gadget* g = GadgetAt(gadget);
    return g != nullptr ? g->droppedHeight : 0;
}

}  // namespace gui::headless
