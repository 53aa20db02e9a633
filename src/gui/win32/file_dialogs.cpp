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

// Other windows of the program that a dialog sets aside while it is open.
struct SetAside {
    HWND hwnd;
    bool wasTopmost;
};

// The window a dialog belongs to, when it is one of the program's and on screen. A dialog
// owned by a minimised or hidden window (one that went to the tray between the key and the
// action) is hidden with it or placed where the minimised window sits, off screen, while its
// owner stays disabled: the program looks dead. Such a dialog gets no owner and shows on
// its own; the windows are set aside by hand all the same.
HWND DialogOwner(HWND candidate) {
    if (!candidate || !WindowNumberOf(candidate) || !::IsWindowVisible(candidate) ||
        IsIconic(candidate))
        return nullptr;
    return candidate;
}

// Disables every other visible window of the program, out of the topmost layer, so that
// input given to them while the dialog is open is held off as the owner's is.
std::vector<SetAside> SetOthersAside(HWND owner) {
    std::vector<SetAside> setAside;
    for (const auto& [number, hwnd] : State().windows) {
        if (hwnd == owner || !::IsWindowVisible(hwnd) || !IsWindowEnabled(hwnd)) continue;
        const bool topmost = (GetWindowLongPtrA(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        if (topmost)
            SetWindowPos(hwnd, HWND_NOTOPMOST, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        EnableWindow(hwnd, FALSE);
        setAside.push_back(SetAside{hwnd, topmost});
    }
    return setAside;
}

void BringBack(const std::vector<SetAside>& setAside) {
    for (const SetAside& window : setAside) {
        if (!IsWindow(window.hwnd)) continue;
        EnableWindow(window.hwnd, TRUE);
        if (window.wasTopmost)
            SetWindowPos(window.hwnd, HWND_TOPMOST, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

// Shows the system's dialog of that kind, owned by `ownerCandidate` when that is on screen,
// with the program's other windows set aside meanwhile; the chosen path, "" when cancelled.
std::string ShowFileDialog(FileDialogKind kind, HWND ownerCandidate,
                           const FileDialogQuestion& question) {
    std::vector<char> path(kPathRoom, '\0');
    question.fileName.copy(path.data(), kPathRoom - 1);
    const std::string filter = DialogFilter(question.filter);
    HWND owner = DialogOwner(ownerCandidate);
    const std::vector<SetAside> setAside = SetOthersAside(owner);
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = kPathRoom;
    dialog.lpstrInitialDir = question.startFolder.empty() ? nullptr : question.startFolder.c_str();
    dialog.lpstrTitle = question.title.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    const BOOL chosen =
        kind == FileDialogKind::Save ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog);
    BringBack(setAside);
    return chosen ? std::string(path.data()) : std::string();
}

}  // namespace

std::string OpenFileDialog(const OpenFileRequest& request) {
    const FileDialogQuestion question{request.title, request.filter, request.startFolder,
                                      request.fileName};
    std::string answer;
    if (AnsweredBySeam(FileDialogKind::Open, question, answer)) return answer;
    return ShowFileDialog(FileDialogKind::Open, WindowHwnd(ActiveWindow()), question);
}

// The save dialog belongs to the window in front: the export window, whose button asks.
std::string SaveFileDialog(const SaveFileRequest& request) {
    const FileDialogQuestion question{request.title, request.filter, "", request.fileName};
    std::string answer;
    if (AnsweredBySeam(FileDialogKind::Save, question, answer)) return answer;
    return ShowFileDialog(FileDialogKind::Save, GetForegroundWindow(), question);
}

}  // namespace gui
