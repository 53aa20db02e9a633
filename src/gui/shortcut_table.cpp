// Per-window keyboard shortcut tables. A handful of entries per window, so a flat list
// searched from the front is all it takes.
#include "gui/shortcut_table.h"

#include <algorithm>

namespace gui {

void ShortcutTable::Add(int window, int key, int modifiers, int command) {
    for (Entry& entry : entries_) {
        if (entry.window == window && entry.key == key && entry.modifiers == modifiers) {
            entry.command = command;
            return;
        }
    }
    entries_.push_back(Entry{window, key, modifiers, command});
}

int ShortcutTable::Lookup(int window, int key, int modifiers) const {
    for (const Entry& entry : entries_) {
        if (entry.window == window && entry.key == key && entry.modifiers == modifiers) {
            return entry.command;
        }
    }
    return 0;
}

void ShortcutTable::RemoveWindow(int window) {
    std::erase_if(entries_, [window](const Entry& e) { return e.window == window; });
}

ShortcutTable& Shortcuts() {
    static ShortcutTable table;
    return table;
}

}  // namespace gui
