#include "files/FileIo.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "text/RecordText.h"

namespace fs = std::filesystem;

namespace korva {

std::optional<std::string> ReadFileBytes(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string* error) {
    fs::path target(path);
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    std::random_device rd;
    fs::path temp = folder / (target.filename().string() + ".tmp" + std::to_string(rd() % 1000000));
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            if (error) *error = "Unable to create " + temp.string();
            return false;
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            if (error) *error = "Unable to write " + temp.string();
            out.close();
            std::error_code ec;
            fs::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        if (error) *error = "Unable to replace " + path + ": " + ec.message();
        std::error_code ec2;
        fs::remove(temp, ec2);
        return false;
    }
    return true;
}

std::optional<std::string> ResolveNoCase(const std::string& path) {
    std::error_code ec;
    fs::path p(path);
    if (fs::exists(p, ec)) return path;
    fs::path folder = p.parent_path();
    if (folder.empty()) folder = ".";
    std::string name = p.filename().string();
    if (name.empty() || !fs::is_directory(folder, ec)) return std::nullopt;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (EqualsNoCase(it->path().filename().string(), name)) {
            return (p.parent_path().empty() ? it->path().filename() : p.parent_path() / it->path().filename())
                .string();
        }
    }
    return std::nullopt;
}

bool FileExistsNoCase(const std::string& path) {
    auto found = ResolveNoCase(path);
    std::error_code ec;
    return found && fs::is_regular_file(*found, ec);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return (fs::path(folder) / name).string();
}

std::string CleanAbsolutePath(const std::string& path) {
    if (path.empty()) return path;
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    std::string clean = (ec ? fs::path(path) : absolute).lexically_normal().string();
    while (clean.size() > 1 && clean.back() == '/') clean.pop_back();
    return clean;
}

}  // namespace korva
