// The system's open and save dialogs. A test driver may answer one in their place through the
// test seam.
#include <windows.h>
#include <commdlg.h>

#include <vector>

#include "gui/win32/backend_state.h"
#include "gui/win32/test_seam.h"

namespace gui {

using namespace win32;

namespace {

constexpr DWORD kPathRoom = 260;

// "Name|pattern|Name|pattern" as the dialog wants it: NUL-separated, ended by two NULs.
std::string DialogFilter(const std::string& filter) {
    std::string converted = filter;
    for (char& c : converted)
        if (c == '|') c = '\0';
    converted.append(2, '\0');
    return converted;
}

// True with the answer when a test driver answers the dialog in its place.
bool AnsweredBySeam(FileDialogKind kind, const FileDialogQuestion& question, std::string& answer) {
    return Seam().answerFileDialog && Seam().answerFileDialog(kind, question, answer);
}

std::string RunDialog(OPENFILENAMEA& request, std::vector<char>& path, bool save) {
    const BOOL chosen = save ? GetSaveFileNameA(&request) : GetOpenFileNameA(&request);
    return chosen ? std::string(path.data()) : std::string();
}

// Other windows of the program that the save dialog sets aside while it is open.
struct SetAside {
    HWND hwnd;
    bool wasTopmost;
};

}  // namespace

std::string OpenFileDialog(const OpenFileRequest& request) {
    std::string answer;
    if (AnsweredBySeam(FileDialogKind::Open,
                       {request.title, request.filter, request.startFolder, request.fileName},
                       answer))
        return answer;
    std::vector<char> path(kPathRoom, '\0');
    request.fileName.copy(path.data(), kPathRoom - 1);
    const std::string filter = DialogFilter(request.filter);
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = WindowHwnd(ActiveWindow());
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = kPathRoom;
    dialog.lpstrInitialDir = request.startFolder.empty() ? nullptr : request.startFolder.c_str();
    dialog.lpstrTitle = request.title.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    return RunDialog(dialog, path, false);
}

std::string SaveFileDialog(const SaveFileRequest& request) {
    std::string answer;
    if (AnsweredBySeam(FileDialogKind::Save, {request.title, request.filter, "", request.fileName},
                       answer))
        return answer;
    HWND foreground = GetForegroundWindow();
    HWND owner = WindowNumberOf(foreground) ? foreground : nullptr;
    std::vector<SetAside> setAside;
    for (const auto& [number, hwnd] : State().windows) {
        if (hwnd == foreground || !::IsWindowVisible(hwnd) || !IsWindowEnabled(hwnd)) continue;
        const bool topmost = (GetWindowLongPtrA(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        if (topmost)
            SetWindowPos(hwnd, HWND_NOTOPMOST, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        EnableWindow(hwnd, FALSE);
        setAside.push_back(SetAside{hwnd, topmost});
    }
    std::vector<char> path(kPathRoom, '\0');
    request.fileName.copy(path.data(), kPathRoom - 1);
    const std::string filter = DialogFilter(request.filter);
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = kPathRoom;
    dialog.lpstrTitle = request.title.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
    std::string chosen = RunDialog(dialog, path, true);
    for (const SetAside& window : setAside) {
        if (!IsWindow(window.hwnd)) continue;
        EnableWindow(window.hwnd, TRUE);
        if (window.wasTopmost)
            SetWindowPos(window.hwnd, HWND_TOPMOST, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    return chosen;
}

}  // namespace gui
