// File reading and writing for the whole program.
//
// Files are written through a temporary file beside the target that is renamed over it, so a
// failed write never leaves half a file. Sibling files are found without regard to case, as
// the program's files were named on a case-insensitive file system.
#pragma once

#include <optional>
#include <string>

namespace korva {

// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path);

// Writes the bytes to a temporary file beside `path` and renames it over `path`. Returns false
// (and leaves any old file as it was) when anything fails; `error` then says why.
bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string* error = nullptr);

// The path of an existing file or folder whose name equals the last component of `path`
// without regard to case, in the folder of `path`; the path itself when it exists as given;
// nothing when no such entry exists.
std::optional<std::string> ResolveNoCase(const std::string& path);

// True when a regular file exists at the path (without regard to case of the last component).
bool FileExistsNoCase(const std::string& path);

// Joins a folder and a name with the platform separator.
std::string JoinPath(const std::string& folder, const std::string& name);

// A path in its clean absolute form: relative to the working directory when it is relative,
// doubled separators and "." and ".." steps resolved, no trailing separator (the root keeps
// its own). Two spellings of one folder give the same text.
std::string CleanAbsolutePath(const std::string& path);

}  // namespace korva
