#include "Program.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <new>
#include <string_view>
#include <system_error>
#include <utility>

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

// An open file descriptor, closed when it goes.
class FileHandle {
  public:
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }

  private:
    int fd_;
};

// A file's bytes, read once; the run's records are views of them.
struct FileBytes {
    std::unique_ptr<char[]> data;
    size_t size = 0;
    std::string_view View() const { return {data.get(), size}; }
};

// ReadWholeFile's reading of the open file, into a buffer left unset before the read fills it.
bool ReadOpenFile(int fd, FileBytes& bytes, const struct stat& info) {
    // A regular file is read in one go at its size; anything else (a pipe) as it comes. A file
    // that changes size while it is read keeps what was read.
    const bool sized = S_ISREG(info.st_mode) && info.st_size > 0;
    size_t capacity = sized ? static_cast<size_t>(info.st_size) : 0;
    bytes.data = std::make_unique_for_overwrite<char[]>(capacity);
    bytes.size = 0;
    for (;;) {
        if (bytes.size == capacity) {
            if (sized) break;
            capacity = std::max<size_t>(1024, capacity * 2);
            auto grown = std::make_unique_for_overwrite<char[]>(capacity);
            std::copy_n(bytes.data.get(), bytes.size, grown.get());
            bytes.data = std::move(grown);
        }
        const ssize_t got = ::read(fd, bytes.data.get() + bytes.size, capacity - bytes.size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        bytes.size += static_cast<size_t>(got);
    }
    return true;
}

// Reads the file's bytes straight into one buffer. `info` is left with what the open file is
// (the message file must not be the same one). A file larger than the memory the program may
// take is not read, as one that cannot be.
bool ReadWholeFile(const std::string& path, FileBytes& bytes, struct stat& info) {
    const FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
    try {
        return ReadOpenFile(file.Get(), bytes, info);
    } catch (const std::bad_alloc&) {
        return false;
    }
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
        fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (fd_ < 0) {
            reason = errno == EISDIR ? std::string("it is a folder") : LastError();
            return false;
        }
        struct stat info {};
        if (::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode)) {
            regular_ = true;
            oldSize_ = info.st_size;
        }
        return true;
    }

    bool Write(std::string_view text, std::string& reason) {
        errno = 0;
        if (fd_ < 0) return Failed(reason);
        const auto length = static_cast<off_t>(text.size());
        while (!text.empty()) {
            const ssize_t written = ::write(fd_, text.data(), text.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return Failed(reason);
            text.remove_prefix(static_cast<size_t>(written));
        }
        // Only a file that held more than the new text has old bytes left to cut.
        if (regular_ && oldSize_ > length && ::ftruncate(fd_, length) != 0) {
            return Failed(reason);
        }
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0) return Failed(reason);
        return true;
    }

  private:
    bool Failed(std::string& reason) {
        reason = LastError();
        return false;
    }
    int fd_ = -1;
    bool regular_ = false;
    off_t oldSize_ = 0;
};

// The message file's name leads to the control file, which is open as `control` (the message
// file would be written over it).
bool IsControlFile(const struct stat& control, const std::string& controlFile,
                   const std::string& messageFile) {
    struct stat info {};
    if (::stat(messageFile.c_str(), &info) == 0) {
        return info.st_dev == control.st_dev && info.st_ino == control.st_ino;
    }
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path left = fs::absolute(controlFile, error).lexically_normal();
    const fs::path right = fs::absolute(messageFile, error).lexically_normal();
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
    FileBytes bytes;
    struct stat control {};
    if (!ReadWholeFile(controlFile, bytes, control)) {
        console.Line("File does not exist -- Exiting Program");
        return 0;
    }
    const std::string messageFile =
        arguments.size() >= 2 ? NameField(arguments[1]) : MessageFileNameFor(controlFile);
    // A run that cannot leave its messages, or that would leave them over its own input,
    // says so and fails.
    if (IsControlFile(control, controlFile, messageFile)) {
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
    CheckControlText(bytes.View(), console, sink);
    if (!written) {
        console.Line("Cannot write the message file " + messageFile + ": " + reason);
        return kMessageFileError;
    }
    return 0;
}

}  // namespace vetra
