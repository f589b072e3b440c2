/*
 * Cuts paths at their last separator, found by one shared search, and takes tab fields off the
 * front of a text; only the extension cut trims blanks first.
 */
#include "text/PathText.h"

#include "text/RecordText.h"

namespace korva {
namespace {

std::size_t LastSeparator(std::string_view path) { return path.find_last_of("\\/"); }

}  // namespace

std::string StripExtension(std::string_view path) {
    std::string s = Trim(path);
    std::size_t dot = s.rfind('.');
    if (dot == std::string::npos) return s;
    std::size_t sep = LastSeparator(s);
    // A dot before the last separator belongs to a directory name: "a.b/c" has its dot at 1 and
    // separator at 3, so it stays whole.
    if (sep != std::string::npos && sep > dot) return s;
    return s.substr(0, dot);
}

std::string FileNamePart(std::string_view path) {
    std::size_t sep = LastSeparator(path);
    if (sep == std::string_view::npos) return std::string(path);
    return std::string(path.substr(sep + 1));
}

std::string ParentDirectory(std::string_view path) {
    std::size_t sep = LastSeparator(path);
    if (sep == std::string_view::npos) return {};
    return std::string(path.substr(0, sep));
}

std::string PopTabField(std::string& text) {
    std::size_t tab = text.find('\t');
    if (tab == std::string::npos) {
        std::string rest = std::move(text);
        // A moved-from string has no guaranteed content, so it is emptied explicitly.
        text.clear();
        return rest;
    }
    std::string field = text.substr(0, tab);
    text.erase(0, tab + 1);
    return field;
}

}  // namespace korva
