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
};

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
