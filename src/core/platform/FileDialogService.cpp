/*
 * Completes and checks file names by looking only at the part after the last separator.
 */
#include "platform/FileDialogService.h"

namespace korva {

std::string WithFilterExtension(const std::string& path, const std::string& pattern) {
    if (path.empty() || pattern.size() < 3 || pattern.compare(0, 2, "*.") != 0) return path;
    const std::string extension = pattern.substr(1);
    // "*.kcf" turns "net" into "net.kcf"; "*.*" or a list of patterns names no single extension
    // and adds nothing.
    if (extension.find_first_of("*?;, ") != std::string::npos) return path;
    // The file name is what follows the last separator, of either kind.
    const std::size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // A dot in a folder name doesn't count.
    if (name.empty() || name.find('.') != std::string::npos) return path;
    return path + extension;
}

// True for "jobs/" or "jobs/  ", but false for an empty path.
bool GivesNoFileName(const std::string& path) {
    if (path.empty()) return false;
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
    return path.find_first_not_of(' ', name) == std::string::npos;
}

}  // namespace korva
