// The seam through which the test driver takes the Win32 backend's place: a table of the few
// things the driver does instead of the backend (answering the file dialogs, hearing that a
// run of the program begins and ends). The program installs nothing, so every entry stays
// empty and the backend does exactly what it does without a driver; the driver (src/driver, a
// library only the test programs link) installs its table when it first acts. All else the
// driver does as a user would, through the program's own loop, and it reads back what a user
// sees from the controls and the backend's own records (backend_state.h).
#pragma once

#include <string>

namespace gui::win32 {

enum class FileDialogKind { Open, Save };

// What a file dialog is asked to show.
struct FileDialogQuestion {
    std::string title;
    std::string filter;
    std::string startFolder;
    std::string fileName;
};

struct TestSeam {
    // Answers a file dialog without showing it: true with the path in `answer` ("" for a
    // cancelled dialog); false when the system's dialog is to be shown.
    bool (*answerFileDialog)(FileDialogKind kind, const FileDialogQuestion& question,
                             std::string& answer) = nullptr;
    // A run of the program begins (InitToolkit).
    void (*programStarts)() = nullptr;
    // The backend lets go of everything (ReleaseAll); the driver's windows go too.
    void (*releaseAll)() = nullptr;
};

// The table, inline so that the program carries no code that only a driver calls.
inline TestSeam installedTestSeam;
inline const TestSeam& Seam() {
    return installedTestSeam;
}
inline void InstallTestSeam(const TestSeam& seam) {
    installedTestSeam = seam;
}

}  // namespace gui::win32
