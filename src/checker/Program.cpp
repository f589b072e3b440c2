#include "Program.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// Reads the file's bytes straight into the text: the run keeps one copy of them.
bool ReadWholeFile(const std::string& path, std::string& text) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return false;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return false;
    const std::streamoff size = file.tellg();
    if (size < 0) {
        // No size to be had (a pipe): read it as it comes.
        file.clear();
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        return !file.bad();
    }
    text.resize(static_cast<size_t>(size));
    file.seekg(0);
    file.read(text.data(), size);
    // A file that changed size while it was read keeps what was read.
    text.resize(static_cast<size_t>(file.gcount()));
    return !file.bad();
}

// Why the last file operation failed, in words.
std::string LastError() {
    const int error = errno;
    return error != 0 ? std::error_code(error, std::generic_category()).message()
                      : std::string("the file cannot be written");
}

// The message file, opened as the run starts: created empty when missing, left as it is
// otherwise. Only the end of the run writes it, over its old bytes and then cut to the new
// length: a file emptied first would be written back to the disk at once when closed.
class MessageFile {
  public:
    MessageFile() = default;
    MessageFile(const MessageFile&) = delete;
    MessageFile& operator=(const MessageFile&) = delete;
    ~MessageFile() {
        if (fd_ >= 0) ::close(fd_);
    }

    // False, with the reason, when the file cannot be opened for writing.
    bool Open(const std::string& path, std::string& reason) {
        errno = 0;
        std::error_code error;
        if (std::filesystem::is_directory(path, error)) {
            reason = "it is a folder";
            return false;
        }
        fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (fd_ >= 0) return true;
        reason = LastError();
        return false;
    }

    bool Write(std::string_view text, std::string& reason) {
        errno = 0;
        if (fd_ < 0) return Failed(reason);
        ::lseek(fd_, 0, SEEK_SET);
        while (!text.empty()) {
            const ssize_t written = ::write(fd_, text.data(), text.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return Failed(reason);
            text.remove_prefix(static_cast<size_t>(written));
        }
        struct stat info {};
        if (::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode)) {
            const off_t end = ::lseek(fd_, 0, SEEK_CUR);
            if (end < 0 || ::ftruncate(fd_, end) != 0) return Failed(reason);
        }
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) return Failed(reason);
        return true;
    }

  private:
    bool Failed(std::string& reason) {
        reason = LastError();
        return false;
    }
    int fd_ = -1;
};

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
    MessageFile file;
    if (!file.Open(messageFile, reason)) {
        console.Line("Cannot write the message file " + messageFile + ": " + reason);
        return kMessageFileError;
    }
    bool written = true;
    const MessageFileSink sink = [&](std::string_view fileText) {
        written = file.Write(fileText, reason);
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
