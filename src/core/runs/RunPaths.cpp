#include "runs/RunPaths.h"

#include <filesystem>

#include "text/PathText.h"
#include "text/RecordText.h"

namespace fs = std::filesystem;

namespace korva {

const std::vector<std::string>& RunOutputExtensions() {
    static const std::vector<std::string> extensions = {"out", "dis", "dec", "drg", "dem", "dhy",
                                                        "dpr", "ddd", "drr", "dsm", "dg1", "dg2",
                                                        "dg4", "dg5", "dg6", "dsp", "dws"};
    return extensions;
}

std::string MessageFilePath(const std::string& controlFile) {
    if (controlFile.size() < 3) return controlFile + "err";
    return controlFile.substr(0, controlFile.size() - 3) + "err";
}

std::vector<std::string> RunOutputFiles(const std::string& folder, const std::string& controlFileName) {
    std::vector<std::string> found;
    const std::string base = StripExtension(controlFileName);
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        if (name.size() <= base.size() + 1 || !EqualsNoCase(name.substr(0, base.size() + 1), base + ".")) continue;
        const std::string extension = name.substr(base.size() + 1);
        bool output = EqualsNoCase(extension, "err");
        for (const std::string& e : RunOutputExtensions()) output = output || EqualsNoCase(extension, e);
        if (output) found.push_back(it->path().string());
    }
    return found;
}

}  // namespace korva
