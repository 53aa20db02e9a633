// The settings file on disk: every ReadSetting and WriteSetting runs one whole cycle of
// opening the file, parsing it, reading or changing one value and closing it, which
// replaces the whole file after a change. Nothing is cached and nothing is reported.
#include "settings/settings_file.h"

#include <exception>
#include <utility>

#include "base/app_state.h"
#include "settings/settings_document.h"
#include "sys/sys.h"

namespace {

enum class Access {
    ReadWrite,
    ReadOnly,
    Absent,
    // The file exists but its content could not be had (a read failed or memory ran
    // out): its reads give the default and its writes are dropped, so that the file is
    // never replaced by a document that lacks its content.
    Unreadable,
};

struct OpenSettingsFile {
    std::string path;
    Access access = Access::Absent;
    sys::File file;
    SettingsDocument document;
};

// Reads the whole file in one read; false when it cannot be had in full.
bool ReadWholeFile(sys::File& file, std::string& content) {
    std::int64_t size = file.Size();
    if (size < 0 || static_cast<std::uint64_t>(size) > content.max_size()) return false;
    content.resize(static_cast<std::size_t>(size));
    return file.Read(content.data(), content.size()) == size;
}

// Opens an existing file read-write, else read-only (with read sharing, then with read and
// write sharing, for a file another program is writing), and parses it.
OpenSettingsFile OpenSettings(const std::string& path) {
    OpenSettingsFile settings;
    settings.path = path;
    settings.file = sys::File::Open(path, sys::File::Mode::ReadWriteShareRead);
    settings.access = Access::ReadWrite;
    if (!settings.file.IsOpen()) {
        settings.file = sys::File::Open(path, sys::File::Mode::ReadShareRead);
        settings.access = Access::ReadOnly;
    }
    if (!settings.file.IsOpen())
        settings.file = sys::File::Open(path, sys::File::Mode::ReadShareReadWrite);
    if (!settings.file.IsOpen()) {
        settings.access = Access::Absent;
        return settings;
    }
    try {
        std::string content;
        if (ReadWholeFile(settings.file, content)) {
            settings.document = SettingsDocument(content);
            return settings;
        }
    } catch (const std::exception&) {
        // Out of memory for the content or its lines: handled as an unreadable file.
    }
    settings.document = SettingsDocument();
    settings.access = Access::Unreadable;
    settings.file.Close();
    return settings;
}

// Opens the file for the rewrite of a document that was not read from an open writable
// file. A file that could not be opened at all is created when missing; if it turns out to
// exist with content (it was held by another program), that content was never read and
// the rewrite is given up.
sys::File OpenForRewrite(const OpenSettingsFile& settings) {
    sys::File file = sys::File::Open(settings.path, sys::File::Mode::OpenAlwaysReadWrite);
    if (settings.access == Access::Absent && file.IsOpen() && file.Size() != 0) file.Close();
    return file;
}

// Writes the text into the open file from its first byte and cuts the file there.
bool WriteInPlace(sys::File& file, const std::string& text) {
    return file.SeekToStart() && file.Write(text.data(), text.size()) && file.TruncateHere();
}

// Puts the text into the settings file without ever leaving less than it held: the text is
// written whole into a spare file beside it, which then takes its place. A write that fails
// (a full disk) leaves the file as it was and no spare behind. The file, held open meanwhile,
// is let go just before the replace, which Windows refuses while a handle that does not share
// deletion is open. Where no spare can be made, or it cannot take the place of the file
// (another program holds the file so), the text is written in place as before; in the second
// case the spare, removed first, has shown that the disk has room for it. True when the text
// is in the file.
bool ReplaceContent(OpenSettingsFile& settings, const std::string& text) {
    const std::string spare = settings.path + ".new";
    sys::File spareFile = sys::File::Open(spare, sys::File::Mode::CreateAlways);
    if (spareFile.IsOpen()) {
        const bool written = spareFile.Write(text.data(), text.size());
        spareFile.Close();
        if (written) {
            settings.file.Close();
            if (sys::RenameOver(spare, settings.path)) return true;
        }
        sys::RemoveFile(spare);
        if (!written) return false;
        settings.file = sys::File::Open(settings.path, sys::File::Mode::ReadWriteShareRead);
    }
    return settings.file.IsOpen() && WriteInPlace(settings.file, text);
}

// Writes a modified document back and releases the file. The text is built before the file
// is touched, so that a lack of memory leaves the file as it was. A file that did not exist
// was made empty by OpenForRewrite; it goes again when the text could not be put into it.
void CloseSettings(OpenSettingsFile& settings) {
    if (settings.document.Modified() && settings.access != Access::Unreadable) {
        std::string text = settings.document.Serialise();
        if (settings.access != Access::ReadWrite) {
            settings.file.Close();
            settings.file = OpenForRewrite(settings);
        }
        if (settings.file.IsOpen() && !ReplaceContent(settings, text) &&
            settings.access == Access::Absent) {
            settings.file.Close();
            sys::RemoveFile(settings.path);
        }
    }
    settings.file.Close();
}

}  // namespace

std::string ReadSetting(const std::string& group, const std::string& key) {
    try {
        OpenSettingsFile settings = OpenSettings(AppState.SettingsPath);
        settings.document.SelectGroup(group);
        std::string value = settings.document.GetValue(key, "");
        CloseSettings(settings);
        return value;
    } catch (const std::exception&) {
        return {};
    }
}

void WriteSetting(const std::string& group, const std::string& key, const std::string& value) {
    try {
        OpenSettingsFile settings = OpenSettings(AppState.SettingsPath);
        settings.document.SelectGroup(group);
        settings.document.SetValue(key, value);
        CloseSettings(settings);
    } catch (const std::exception&) {
        // Out of memory: the file keeps what it held (its handle closes with `settings`).
    }
}
