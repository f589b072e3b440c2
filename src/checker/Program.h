// The checker program: its command line, the control file and the message file.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace vetra {

// Runs the checker on the command-line arguments (without the program's own path):
// argument 1 the control file, optional argument 2 the message file. Returns the exit code:
// 0, or 1 when the message file cannot be written or would be written over the control file
// (the console then names the file and the reason).
int RunVetra(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out);

// The length of a file name before its extension dot: a dot after the last "\", "/" or ":"
// that is not the name's first character. Trailing blanks do not count.
int IXLC(const std::string& name);

// The message file named after a control file: the name before its extension, then ".ERR".
std::string MessageFileNameFor(const std::string& controlFile);

}  // namespace vetra
