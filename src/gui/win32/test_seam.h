// The one seam through which a test driver reaches into the Win32 backend: a table of the
// few things the driver does in the backend's place. The program installs nothing, so every
// entry stays empty and the backend does exactly what it does without a driver; the driver
// (a library only the test programs link) installs its table when it first acts.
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

const TestSeam& Seam();
void InstallTestSeam(const TestSeam& seam);

}  // namespace gui::win32
