#include "Program.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "Checker.h"
#include "Console.h"

namespace vetra {
namespace {

constexpr size_t kNameWidth = 256;
constexpr int kMessageFileError = 1;

// A name as its 256-column field holds it: cut to 256 characters, trailing blanks dropped.
std::string NameField(const std::string& argument) {
    std::string name = argument.substr(0, kNameWidth);
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

bool ReadWholeFile(const std::string& path, std::string& text) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return false;
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad()) return false;
    text = content.str();
    return true;
}

// Why the last file operation failed, in words.
std::string LastError() {
    const int error = errno;
    return error != 0 ? std::error_code(error, std::generic_category()).message()
                      : std::string("the file cannot be written");
}

// Opens the message file as the run starts: created empty when missing, left as it is
// otherwise. Only the end of the run writes it. False, with the reason, when it cannot be.
bool CreateMessageFile(const std::string& path, std::string& reason) {
    errno = 0;
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        reason = "it is a folder";
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::app);
    if (file) return true;
    reason = LastError();
    return false;
}

bool WriteMessageFile(const std::string& path, std::string_view text, std::string& reason) {
    errno = 0;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) {
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        file.close();
        if (!file.fail()) return true;
    }
    reason = LastError();
    return false;
}

// The two names lead to one file (the message file would be written over the control file).
bool SameFile(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::equivalent(a, b, error)) return true;
    const fs::path left = fs::absolute(a, error).lexically_normal();
    const fs::path right = fs::absolute(b, error).lexically_normal();
    return left == right;
}

}  // namespace

int IXLC(const std::string& name) {
    int length = static_cast<int>(name.size());
    while (length > 0 && name[static_cast<size_t>(length) - 1] == ' ')
        --length;
    for (int p = length; p >= 1; --p) {
        const char c = name[static_cast<size_t>(p) - 1];
        if (c == '\\' || c == '/' || c == ':') return length;
        if (c == '.') return p > 1 ? p - 1 : length;
    }
    return length;
}

std::string MessageFileNameFor(const std::string& controlFile) {
    return controlFile.substr(0, static_cast<size_t>(IXLC(controlFile))) + ".ERR";
}

int RunVetra(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out) {
    Console console(in, out);
    if (arguments.empty()) {
        console.Line("A File Name must be supplied.");
        return 0;
    }
    const std::string controlFile = NameField(arguments[0]);
    std::string text;
    if (!ReadWholeFile(controlFile, text)) {
        console.Line("File does not exist -- Exiting Program");
        return 0;
    }
    const std::string messageFile =
        arguments.size() >= 2 ? NameField(arguments[1]) : MessageFileNameFor(controlFile);
    // A run that cannot leave its messages, or that would leave them over its own input,
    // says so and fails.
    if (SameFile(controlFile, messageFile)) {
        console.Line("The message file " + messageFile +
                     " is the control file itself; it is not written over. Nothing was checked.");
        return kMessageFileError;
    }
    std::string reason;
    if (!CreateMessageFile(messageFile, reason)) {
        console.Line("Cannot write the message file " + messageFile + ": " + reason);
        return kMessageFileError;
    }
    bool written = true;
    const MessageFileSink sink = [&](std::string_view fileText) {
        written = WriteMessageFile(messageFile, fileText, reason);
        return written;
    };
    CheckControlText(text, console, sink);
    if (!written) {
        console.Line("Cannot write the message file " + messageFile + ": " + reason);
        return kMessageFileError;
    }
    return 0;
}

}  // namespace vetra
