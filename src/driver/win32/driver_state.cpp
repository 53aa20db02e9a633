// The test driver's records, and its table for the backend's test seam: it answers the file
// dialogs from the answers a test queued, and lets go of its windows with the backend.
#include "driver/win32/driver_state.h"

#include "driver/win32/driver_window.h"
#include "gui/win32/test_seam.h"

namespace gui::win32 {

namespace {

// An answer longer than the dialog's room for a path comes back empty, as the dialog would
// refuse it.
bool AnswerFileDialog(FileDialogKind kind, const FileDialogQuestion& question,
                      std::string& answer) {
    QueuedDialogAnswers& queued =
        kind == FileDialogKind::Open ? Driver().openDialog : Driver().saveDialog;
    if (queued.answers.empty()) return false;
    answer = std::move(queued.answers.front());
    queued.answers.pop_front();
    if (answer.size() >= MAX_PATH) answer.clear();
    queued.seen = driver::DialogSeen{true, question.title, question.filter, question.startFolder,
                                     question.fileName};
    return true;
}

// A new run of the program has seen no dialog yet; answers queued for it stay.
void ForgetDialogsSeen() {
    Driver().openDialog.seen = {};
    Driver().saveDialog.seen = {};
}

void ReleaseDriver() {
    HWND& holder = Driver().clipboardHolder;
    if (holder) {
        if (GetOpenClipboardWindow() == holder) CloseClipboard();
        DestroyWindow(holder);
        holder = nullptr;
    }
    DestroyDriverWindow();
    Driver().openDialog.answers.clear();
    Driver().saveDialog.answers.clear();
}

}  // namespace

DriverState& Driver() {
    static DriverState state;
    return state;
}

void InstallDriverSeam() {
    InstallTestSeam(TestSeam{AnswerFileDialog, ForgetDialogsSeen, ReleaseDriver});
}

}  // namespace gui::win32
