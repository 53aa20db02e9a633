// ShowStatus: the status bar of MainWindow is where every outcome is reported.
#include "base/status.h"

#include "base/ids.h"
#include "base/pump.h"
#include "gui/gui.h"

void ShowStatus(int kind, const std::string& text) {
    PumpEvents();
    switch (kind) {
        case StatusInfo:
            gui::SetStatusText(MainWindow, MessageField, "Information: " + text);
            break;
        case StatusError:
            gui::SetStatusText(MainWindow, MessageField, "Error: " + text);
            break;
        case StatusCount:
            gui::SetStatusText(MainWindow, CountField, text + " Item(s)");
            break;
        default:
            break;
    }
}
