// Path and tab-field procedures on texts.
//
// Paths stored in files and shown to the user may use "\" (the original separator) or "/";
// both count as separators here.
#pragma once

#include <string>
#include <string_view>

namespace korva {

// The trimmed path without its extension: the part before the last "." when that "." comes
// after the last separator; otherwise the trimmed path whole.
std::string StripExtension(std::string_view path);

// The characters after the last separator (the whole text when there is none).
std::string FileNamePart(std::string_view path);

// The characters before the last separator ("" when there is none).
std::string ParentDirectory(std::string_view path);

// Returns the characters before the first TAB and removes them and the TAB from the text;
// without a TAB returns the whole text and empties it.
std::string PopTabField(std::string& text);

}  // namespace korva
