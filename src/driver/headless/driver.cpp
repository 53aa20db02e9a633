// The headless test driver. Every user action becomes one pending window message; the
// program sees its effect only when it next polls (PollEvent handles one message per call),
// as with a real message queue. A message that finds its target gone, hidden or minimised
// does nothing, as a user cannot click what is not on the screen.
#include "driver/driver.h"

#include <algorithm>

#include "driver/headless/headless_hooks.h"
#include "gui/event_queue.h"
#include "gui/headless/input_messages.h"
#include "gui/headless/model.h"

namespace gui::driver {

using namespace gui::headless;

namespace {

// The mouse pressed on a gadget: its window comes to the front and a gadget that takes
// the focus gets it. Null when the user could not reach the gadget.
Gadget* PressOn(int gadget) {
    Gadget* g = GadgetAt(gadget);
    if (g == nullptr || !Reachable(g->window)) return nullptr;
    ActivateWindow(g->window);
    if (g->FocusStop()) FocusGadget(gadget);
    return g;
}

// A left press and release on an entry of a list box: a selection change reports a click,
// and so does the release; the queue keeps one of the two when both are alike.
void ClickListEntry(Gadget& g, int index) {
    if (index >= 0 && index < static_cast<int>(g.items.size()) && index != g.selected) {
        g.selected = index;
        PushGadgetEvent(g, LeftClick);
    }
    PushGadgetEvent(g, LeftClick);
}

void ChooseComboEntry(Gadget& g, int index) {
    if (index < 0 || index >= static_cast<int>(g.items.size())) return;
    g.selected = index;
    if (g.comboStyle == ComboStyle::Editable) g.text = g.items[index];
    PushGadgetEvent(g, ContentChanged);
}

// The list under the mouse, pressed on (its window in front, the list focused); null when the
// gadget is no list the user can reach.
ListData* PressOnList(int gadget) {
    Gadget* g = PressOn(gadget);
    return g != nullptr && g->list ? g->list.get() : nullptr;
}

// Rows past the last one are the empty space below the rows.
int RowOrSpace(const ListData& list, int row) {
    return row >= 0 && row < list.rows.Rows() ? row : -1;
}

}  // namespace

void Click(int gadget) {
    QueueInput([gadget] {
        Gadget* g = PressOn(gadget);
        if (g != nullptr && g->kind == GadgetKind::Button) PushGadgetEvent(*g, LeftClick);
    });
}

void SelectItem(int gadget, int index) {
    QueueInput([gadget, index] {
        Gadget* g = PressOn(gadget);
        if (g == nullptr) return;
        if (g->kind == GadgetKind::ListBox) ClickListEntry(*g, index);
        if (g->kind == GadgetKind::Combo) ChooseComboEntry(*g, index);
    });
}

void DoubleClickItem(int gadget, int index) {
    QueueInput([gadget, index] {
        Gadget* g = PressOn(gadget);
        if (g == nullptr || g->kind != GadgetKind::ListBox || index < 0 ||
            index >= static_cast<int>(g->items.size()))
            return;
        PushGadgetEvent(*g, LeftDoubleClick);
    });
}

void ChooseEntry(int gadget, int index) {
    QueueInput([gadget, index] {
        Gadget* g = PressOn(gadget);
        if (g != nullptr && g->kind == GadgetKind::Combo) ChooseComboEntry(*g, index);
    });
}

void TypeText(int gadget, const std::string& text) {
    QueueInput([gadget, text] {
        Gadget* g = PressOn(gadget);
        if (g == nullptr || g->kind != GadgetKind::Combo || g->comboStyle != ComboStyle::Editable) {
            return;
        }
        g->text = text;
        g->selected = -1;
        PushGadgetEvent(*g, ContentChanged);
    });
}

void PressKey(int key, int modifiers) {
    QueueInput([key, modifiers] { ProcessKey(key, modifiers); });
}

// Selection as a list view makes it: a plain click selects only that row, Ctrl toggles it,
// Shift selects the range from the anchor (Ctrl+Shift adds that range).
void ClickGridRow(int gadget, int row, int modifiers) {
    QueueInput([gadget, row, modifiers] {
        ListData* list = PressOnList(gadget);
        if (list == nullptr) return;
        const int at = RowOrSpace(*list, row);
        const int shown = list->input.LeftPress(
            list->SyncedMarks(), at, (modifiers & ModShift) != 0, (modifiers & ModControl) != 0);
        list->input.LeftRelease(list->marks, at);
        if (shown >= 0) GridEnsureVisible(gadget, shown);
        PushGadgetEvent(*GadgetAt(gadget), LeftClick);
    });
}

void RightClickGridRow(int gadget, int row, int modifiers) {
    QueueInput([gadget, row, modifiers] {
        ListData* list = PressOnList(gadget);
        if (list == nullptr) return;
        list->input.RightPress(list->SyncedMarks(), RowOrSpace(*list, row),
                               (modifiers & ModShift) != 0, (modifiers & ModControl) != 0);
        PushGadgetEvent(*GadgetAt(gadget), RightClick);
    });
}

// The second press of a double-click changes no mark.
void DoubleClickGridRow(int gadget, int row) {
    QueueInput([gadget, row] {
        if (PressOnList(gadget) == nullptr || row < 0) return;
        PushGadgetEvent(*GadgetAt(gadget), LeftDoubleClick);
    });
}

void DragGridRow(int gadget, int fromRow, int toRow) {
    QueueInput([gadget, fromRow, toRow] {
        ListData* list = PressOnList(gadget);
        if (list == nullptr) return;
        const int from = RowOrSpace(*list, fromRow);
        const int to = RowOrSpace(*list, toRow);
        list->input.LeftPress(list->SyncedMarks(), from, false, false);
        // A frame from the space below the rows touches those from the one it ends on down.
        const int last = list->rows.Rows() - 1;
        const int top = std::min(from < 0 ? last + 1 : from, to < 0 ? last + 1 : to);
        const int bottom = std::min(std::max(from < 0 ? last : from, to < 0 ? last : to), last);
        list->input.LeftDrag(list->marks, top, from < 0 && to < 0 ? -1 : bottom);
        list->input.LeftRelease(list->marks, to);
    });
}

void ToggleCheck(int gadget, int row) {
    QueueInput([gadget, row] {
        Gadget* g = PressOn(gadget);
        if (g == nullptr || !g->list || !g->list->checkBoxes) return;
        if (row < 0 || row >= g->list->rows.Rows()) return;
        g->list->SetChecked(row, !g->list->Checked(row));
        PushGadgetEvent(*g, LeftClick);
    });
}

void CloseBox(int window) {
    QueueInput([window] {
        const Window* w = WindowAt(window);
        if (w == nullptr || !w->visible) return;
        ActivateWindow(window);
        ProgramEvents().Push(Event{CloseEvent, window, 0, 0});
    });
}

// As through the taskbar: a minimised window comes back restored.
void Activate(int window) {
    QueueInput([window] {
        Window* w = WindowAt(window);
        if (w == nullptr || !w->visible) return;
        w->minimised = false;
        ActivateWindow(window);
    });
}

void Minimise(int window) {
    QueueInput([window] {
        Window* w = WindowAt(window);
        if (w == nullptr || !w->visible || w->minimised) return;
        w->minimised = true;
        PassActivationOn(window);
    });
}

// A double-click on the icon is a press, a release and a double-click message: the press
// reports the single click first.
void TrayMouse(int icon, int subKind) {
    QueueInput([icon, subKind] {
        auto it = State().trayIcons.find(icon);
        if (it == State().trayIcons.end()) return;
        const int window = it->second.window;
        if (subKind == LeftDoubleClick)
            ProgramEvents().Push(Event{TrayEvent, window, icon, LeftClick});
        if (subKind == RightDoubleClick) {
            ProgramEvents().Push(Event{TrayEvent, window, icon, RightClick});
        }
        ProgramEvents().Push(Event{TrayEvent, window, icon, subKind});
    });
}

void DragSplitter(int gadget, int toPosition) {
    QueueInput([gadget, toPosition] {
        Gadget* g = GadgetAt(gadget);
        if (g == nullptr || !g->splitter || !Reachable(g->window)) return;
        const int before = g->splitter->position;
        SetSplitterPosition(gadget, toPosition);
        if (g->splitter->position != before) PushGadgetEvent(*g, LeftClick);
    });
}

void QueueInputWhen(std::function<bool()> ready, std::function<void()> input) {
    QueueInputAfterPolls(0, [ready = std::move(ready), input = std::move(input)]() mutable {
        if (ready())
            input();
        else
            QueueInputWhen(std::move(ready), std::move(input));
    });
}

void AnswerNextOpenDialog(const std::string& path) {
    State().openAnswers.push_back(path);
}
void AnswerNextSaveDialog(const std::string& path) {
    State().saveAnswers.push_back(path);
}
DialogSeen LastOpenDialog() {
    const std::optional<OpenFileRequest>& seen = State().lastOpen;
    if (!seen) return {};
    return DialogSeen{true, seen->title, seen->filter, seen->startFolder, seen->fileName};
}
DialogSeen LastSaveDialog() {
    const std::optional<SaveFileRequest>& seen = State().lastSave;
    if (!seen) return {};
    return DialogSeen{true, seen->title, seen->filter, std::string(), seen->fileName};
}

// Another program reads CF_TEXT up to its terminating NUL.
std::string ClipboardText() {
    const std::string& text = State().clipboard;
    return text.substr(0, text.find('\0'));
}

void SetClipboardFromOutside(const std::string& text) {
    State().clipboard = text;
}
void HoldClipboard(bool hold) {
    State().clipboardHeld = hold;
}

}  // namespace gui::driver
