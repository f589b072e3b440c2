#include "Program.h"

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

// Opens the message file as the run starts: created empty when missing, left as it is
// otherwise. Only the end of the run writes it.
void CreateMessageFile(const std::string& path) {
    std::ofstream file(path, std::ios::binary | std::ios::app);
}

bool WriteMessageFile(const std::string& path, std::string_view text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    file.close();
    return !file.fail();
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
    CreateMessageFile(messageFile);
    const MessageFileSink sink = [&messageFile](std::string_view fileText) {
        return WriteMessageFile(messageFile, fileText);
    };
    CheckControlText(text, console, sink);
    return 0;
}

}  // namespace vetra
