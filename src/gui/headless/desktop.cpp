// Headless status bars, balloon tooltips, the tray, the clipboard and the file dialogs
// (answered by the test driver instead of a user).
#include <exception>

#include "gui/headless/model.h"

namespace gui {

using namespace headless;

namespace {

constexpr std::size_t kMaxPath = 259;

std::string TakeAnswer(std::deque<std::string>& answers) {
    if (answers.empty()) return {};  // nobody answers: as if the user cancelled
    std::string path = std::move(answers.front());
    answers.pop_front();
    return path.size() <= kMaxPath ? path : std::string();
}

}  // namespace

bool CreateStatusBar(int window, const int* rightEdges, int count, int minHeight) {
    Window* w = WindowAt(window);
    if (w == nullptr || count <= 0 || rightEdges == nullptr) return false;
    w->hasStatusBar = true;
    w->statusMinHeight = minHeight;
    w->fields.assign(count, StatusField{});
    for (int i = 0; i < count; ++i) w->fields[i].rightEdge = rightEdges[i];
    return true;
}

void SetStatusText(int window, int field, const std::string& text) {
    if (StatusField* f = FieldAt(window, field)) {
        f->text = text;
        f->showsImage = false;
    }
}

void SetStatusImage(int window, int field, int image) {
    StatusField* f = FieldAt(window, field);
    if (f == nullptr || State().images.count(image) == 0) return;
    f->showsImage = true;
    f->image = image;
}

void SetStatusBackground(int window, std::uint32_t colour) {
    Window* w = WindowAt(window);
    if (w != nullptr && w->hasStatusBar) w->statusBackground = colour;
}

bool AttachBalloonTip(int window, int gadget, const std::string& text, std::uint32_t, std::uint32_t,
                      int) {
    Gadget* g = GadgetAt(gadget);
    if (g == nullptr || WindowAt(window) == nullptr) return false;
    g->tip = text;
    return true;
}

bool AddTrayIcon(int window, int icon, int image, const std::string& tooltip) {
    Model& m = State();
    if (!m.trayAvailable || WindowAt(window) == nullptr || m.images.count(image) == 0) {
        return false;
    }
    // The shell keeps 63 characters of a tooltip.
    m.trayIcons[icon] = TrayIcon{window, image, tooltip.substr(0, 63)};
    return true;
}

void RemoveTrayIcon(int icon) {
    State().trayIcons.erase(icon);
}

// As on Windows: the memory first (no more than the limit a test set), filled before the
// clipboard is opened; a refused text leaves the clipboard emptied.
ClipboardResult SetClipboardText(std::uint64_t length, const ClipboardFill& fill) {
    Model& m = State();
    if (length > m.clipboardMemoryLimit) return ClipboardResult::NoMemory;
    std::string text;
    try {
        text.resize(static_cast<std::size_t>(length));
    } catch (const std::exception&) {  // bad_alloc, or a length beyond max_size
        return ClipboardResult::NoMemory;
    }
    if (!fill(text.data())) return ClipboardResult::Abandoned;
    if (m.clipboardHeld) return ClipboardResult::CannotOpen;
    if (m.clipboardRefuses) {
        m.clipboard.clear();
        return ClipboardResult::Refused;
    }
    m.clipboard = std::move(text);
    return ClipboardResult::Placed;
}

std::string OpenFileDialog(const OpenFileRequest& request) {
    State().lastOpen = request;
    return TakeAnswer(State().openAnswers);
}

std::string SaveFileDialog(const SaveFileRequest& request) {
    State().lastSave = request;
    return TakeAnswer(State().saveAnswers);
}

}  // namespace gui
