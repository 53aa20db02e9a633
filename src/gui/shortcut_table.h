// Per-window keyboard shortcut tables, shared by both backends.
#pragma once

#include <vector>

namespace gui {

class ShortcutTable {
  public:
    // Replaces the command when the window already has that key and modifiers.
    void Add(int window, int key, int modifiers, int command);
    // The command for the key on that window with exactly these modifiers, or 0.
    int Lookup(int window, int key, int modifiers) const;
    void RemoveWindow(int window);
    void Clear() { entries_.clear(); }

  private:
    struct Entry {
        int window, key, modifiers, command;
    };
    std::vector<Entry> entries_;
};

ShortcutTable& Shortcuts();

}  // namespace gui
