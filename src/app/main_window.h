// MainWindow: its gadgets, fonts, status bar, balloon tooltips, splitter and the three
// embedded images.
#pragma once

#include <string>

#include "gui/gui.h"

// Builds MainWindow hidden with all its gadgets and status bar; start-up shows it once the
// program can take input. Returns 0 only when the window itself cannot be created.
gui::WindowHandle BuildMainWindow();
void AddBalloonTip(int window, int gadget, const std::string& text);
// The eight tooltips of the main window, in their fixed order.
void AddMainWindowTips();
void RegisterMainShortcuts();
void BuildSchemaSplitter();
