// Open and save dialogs. An empty result means the user cancelled.
#pragma once

#include <string>
#include <vector>

namespace korva {

struct FileDialogRequest {
    std::string title;
    // Filter pairs as the dialogs show them, e.g. {"Control Files (*.kcf)", "*.kcf"}.
    std::vector<std::pair<std::string, std::string>> filters;
    int filterIndex = 0;
    std::string folder;
    std::string fileName;
    // A save whose name was typed without an extension gets the one of the chosen filter
    // (WithFilterExtension).
    bool addsExtension = false;

    // The usual request of a table file command: "All Files (*.*)" first, then the command's
    // own file kind, which is chosen.
    static FileDialogRequest ForFiles(std::string title, std::string description, std::string pattern,
                                      int filterIndex = 1) {
        FileDialogRequest r;
        r.title = std::move(title);
        r.filters = {{"All Files (*.*)", "*.*"}, {std::move(description), std::move(pattern)}};
        r.filterIndex = filterIndex;
        return r;
    }
    // Save As of a picture: "All Files (*.*)" and "Bitmap Files (*.bmp)", which is chosen; a
    // name typed alone becomes a ".bmp" file.
    static FileDialogRequest ForBitmapSave(std::string title) {
        FileDialogRequest r = ForFiles(std::move(title), "Bitmap Files (*.bmp)", "*.bmp");
        r.addsExtension = true;
        return r;
    }
    // The pattern of the filter at `index` ("" when there is none).
    std::string Pattern(int index) const {
        return index >= 0 && index < static_cast<int>(filters.size())
                   ? filters[static_cast<std::size_t>(index)].second
                   : std::string();
    }
};

// `path` with the extension that `pattern` names ("*.bmp" gives ".bmp") when the file name
// has none; as it stands when it has one, or when the pattern names no single extension
// ("*.*", "*.a;*.b").
std::string WithFilterExtension(const std::string& path, const std::string& pattern);

// True when a save dialog was confirmed without a file name: the path it gave ends in a name of
// blanks only (no file system takes such a name for a file) or in a folder separator. An empty
// path is a cancel, not this.
bool GivesNoFileName(const std::string& path);

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    virtual std::string OpenFile(const FileDialogRequest& request) = 0;
    // Several files at once; each entry is one whole path.
    virtual std::vector<std::string> OpenFiles(const FileDialogRequest& request) = 0;
    virtual std::string SaveFile(const FileDialogRequest& request) = 0;
    virtual std::string ChooseFolder(const std::string& title, const std::string& folder) = 0;
};

}  // namespace korva
