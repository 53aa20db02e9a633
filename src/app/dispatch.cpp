// The dispatch table: the one place that maps an event to the action it calls. Gadget and
// command numbers are unique across the windows, so the window is looked at only for close
// boxes, and a tray event only by its sub-kind. Whatever has no entry does nothing. It is
// also the program's last guard: what an action throws ends that action, not the program.
#include "app/dispatch.h"

#include <exception>
#include <new>

#include "app/help_window.h"
#include "app/tray.h"
#include "base/app_state.h"
#include "base/ids.h"
#include "base/pump.h"
#include "base/status.h"
#include "db/query_runner.h"
#include "db/schema_browser.h"
#include "gui/gui.h"
#include "tools/dump_writer.h"
#include "tools/export_window.h"
#include "tools/find.h"
#include "tools/find_window.h"
#include "tools/row_marking.h"

namespace {

using Action = void (*)();

void Quit() {
    AppState.QuitRequested = 1;
}
void CloseExport() {
    gui::CloseAppWindow(ExportWindow);
}
void CloseFind() {
    gui::CloseAppWindow(FindWindow);
}
void CloseHelp() {
    gui::CloseAppWindow(HelpWindow);
}

struct Entry {
    int number;   // window, command or gadget
    int subKind;  // AnySubKind, or the one sub-kind the entry answers
    Action action;
};
constexpr int AnySubKind = -1;

constexpr Entry CloseEntries[] = {
    {MainWindow, AnySubKind, Quit},
    {ExportWindow, AnySubKind, CloseExport},
    {FindWindow, AnySubKind, CloseFind},
    {HelpWindow, AnySubKind, CloseHelp},
};

constexpr Entry CommandEntries[] = {
    {CmdRunQuery, AnySubKind, RunQuery},
    {CmdQuit, AnySubKind, Quit},
    {CmdOpenDatabase, AnySubKind, OpenDatabase},
    {CmdFind, AnySubKind, OpenFindWindow},
    {CmdCopyMarked, AnySubKind, CopyMarkedRows},
    {CmdMarkAllRows, AnySubKind, MarkAllRows},
    {CmdUnmarkAllRows, AnySubKind, UnmarkAllRows},
    {CmdTickAllColumns, AnySubKind, TickAllColumns},
    {CmdUntickAllColumns, AnySubKind, UntickAllColumns},
    {CmdCloseExport, AnySubKind, CloseExport},
    {CmdCloseFind, AnySubKind, CloseFind},
    {CmdFirstMatch, AnySubKind, FindFirstMatch},
    {CmdCloseHelp, AnySubKind, CloseHelp},
};

constexpr Entry GadgetEntries[] = {
    {OpenButton, AnySubKind, OpenDatabase},
    {TableList, gui::LeftClick, ShowTableColumns},
    {TableList, gui::LeftDoubleClick, TableQueryTemplate},
    {ColumnList, gui::LeftClick, ShowColumnType},
    {ColumnList, gui::LeftDoubleClick, ColumnQueryTemplate},
    {ExportButton, AnySubKind, OpenExportWindow},
    {HelpButton, AnySubKind, OpenHelpWindow},
    {ExitButton, AnySubKind, Quit},
    {ExportNowButton, AnySubKind, ExportDump},
    {ExitExportButton, AnySubKind, CloseExport},
    {FirstMatchButton, AnySubKind, FindFirstMatch},
    {NextMatchButton, AnySubKind, FindNextMatch},
    {FindAllButton, AnySubKind, FindAllMatches},
    {ClearTextButton, AnySubKind, ClearFindText},
    {ExitFindButton, AnySubKind, CloseFind},
    {CloseHelpButton, AnySubKind, CloseHelp},
};

constexpr Entry TrayEntries[] = {
    {TrayIconId, gui::LeftDoubleClick, RestoreFromTray},
};

template <std::size_t N>
void RunMatching(const Entry (&entries)[N], int number, int subKind) {
    for (const Entry& entry : entries) {
        if (entry.number == number && (entry.subKind == AnySubKind || entry.subKind == subKind)) {
            entry.action();
            return;
        }
    }
}

constexpr char kActionOutOfMemory[] = "The action stopped early, there was not enough memory";
constexpr char kActionFailed[] = "The action stopped early after an unexpected failure";

void RunAction(const gui::Event& event) {
    switch (event.kind) {
        case gui::CloseEvent:
            RunMatching(CloseEntries, event.window, event.subKind);
            break;
        case gui::CommandEvent:
            RunMatching(CommandEntries, event.number, event.subKind);
            break;
        case gui::GadgetEvent:
            RunMatching(GadgetEntries, event.number, event.subKind);
            break;
        case gui::TrayEvent:
            // Only the sub-kind counts: there is one tray icon.
            RunMatching(TrayEntries, TrayIconId, event.subKind);
            break;
        default:
            break;
    }
}

// Reports a failure that escaped an action. With memory short, the report itself may fail;
// then the status bar keeps what it showed and the loop still goes on.
void ReportEscapedFailure(const char* text) {
    try {
        ShowStatus(StatusError, text);
    } catch (...) {
    }
}

}  // namespace

void Dispatch(const gui::Event& event) {
    BeginAction();
    try {
        RunAction(event);
    } catch (const std::bad_alloc&) {
        ReportEscapedFailure(kActionOutOfMemory);
    } catch (...) {
        ReportEscapedFailure(kActionFailed);
    }
    DropEventsOwedByPump();
}
