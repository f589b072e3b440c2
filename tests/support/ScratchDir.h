// A folder of one test's own under the temporary folder, removed with everything in it when
// the test ends. Tests run in parallel processes, so no test may write a fixed name into the
// shared temporary folder itself.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace korva::test {

class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "korva-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make " << pattern;
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        // The program works in its project's folder: a test that made this folder the working
        // one leaves it before it is removed, so that the next test in the process has one.
        const std::filesystem::path cwd = std::filesystem::current_path(ec);
        std::error_code canonical;
        const std::filesystem::path here = std::filesystem::weakly_canonical(path_, canonical);
        const std::filesystem::path inside = cwd.lexically_relative(here);
        if (!ec && !canonical && !inside.empty() && *inside.begin() != "..")
            std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
        // Read-only entries (a project's flag file) are made writable first.
        ec.clear();
        for (auto it = std::filesystem::recursive_directory_iterator(
                 path_, std::filesystem::directory_options::skip_permission_denied, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_symlink())
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ec);
        }
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The path of `name` inside the folder.
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace korva::test
