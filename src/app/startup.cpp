// Start-up and shutdown of the program, in their fixed order.
#include "app/startup.h"

#include <string>

#include "app/embedded_icons.h"
#include "app/main_window.h"
#include "app/title_line.h"
#include "base/app_state.h"
#include "base/ids.h"
#include "base/pump.h"
#include "base/status.h"
#include "db/db_access.h"
#include "gui/gui.h"
#include "settings/query_history.h"
#include "sys/sys.h"

namespace {

constexpr std::size_t DirectoryRoom = 260;
// The message field from start-up until the first action reports.
constexpr char ReadyMessage[] = "Record(s)";

// Whether this run got as far as building MainWindow: only then are the settings written.
bool mainWindowBuilt = false;

}  // namespace

std::string SettingsPathFor(const std::string& directory) {
    if (directory.size() > DirectoryRoom) return "Quillet.ini";
    std::string path = directory;
    if (!path.empty() && path.back() != '\\') path += '\\';
    return path + "Quillet.ini";
}

bool StartUp() {
    ResetAppState();
    ResetPumpState();
    mainWindowBuilt = false;
    if (!gui::InitToolkit()) return false;
    AppState.SettingsPath = SettingsPathFor(sys::CurrentDirectory());
    FillDateNames();
    DecodeEmbeddedImages();
    if (BuildMainWindow() == 0) return false;
    mainWindowBuilt = true;
    AddMainWindowTips();
    RegisterMainShortcuts();
    gui::SetStatusImage(MainWindow, MessageField, InfoImage);
    gui::SetStatusImage(MainWindow, CountField, CountImage);
    gui::SetStatusBackground(MainWindow, NormalColour);
    ShowTitleDateLine(MainWindow);
    ShowStatus(StatusInfo, ReadyMessage);
    LoadSettings();
    BuildSchemaSplitter();
    // Shown last: a user acts on a window as soon as it shows, and until the shortcuts are
    // registered and the pump of ShowStatus above has run, a key given to it would be lost
    // (dropped by the pump, or handed to a gadget as a plain key). From here on nothing
    // pumps before the event loop takes the first event.
    gui::ShowAppWindow(MainWindow);
    gui::SetFocus(OpenButton);
    AppState.QuitRequested = 0;
    return true;
}

void ShutDown() {
    gui::CloseAppWindow(MainWindow);
    if (mainWindowBuilt) SaveSettings();
    mainWindowBuilt = false;
    DbCloseAll();
    gui::ReleaseAll();
}
