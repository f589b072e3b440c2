#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "files/FileIo.h"
#include "support/Sanitizers.h"
#include "support/ScratchDir.h"

namespace fs = std::filesystem;

namespace korva {
namespace {

class FileIoTest : public testing::Test {
protected:
    test::ScratchDir scratch;
    fs::path dir = scratch.Path();
};

TEST_F(FileIoTest, AtomicWriteReplacesTheFileAndLeavesNoTemporaryBehind) {
    std::string path = (dir / "run.KCF").string();
    ASSERT_TRUE(WriteFileAtomic(path, "old\r\n"));
    ASSERT_TRUE(WriteFileAtomic(path, "new\r\n"));
    EXPECT_EQ(*ReadFileBytes(path), "new\r\n");
    int entries = 0;
    for (auto& e : fs::directory_iterator(dir)) entries += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(entries, 1);
}

TEST_F(FileIoTest, AFailedWriteKeepsTheOldFile) {
    std::string path = (dir / "keep.kcf").string();
    ASSERT_TRUE(WriteFileAtomic(path, "kept"));
    std::string error;
    EXPECT_FALSE(WriteFileAtomic((dir / "missing" / "x.kcf").string(), "y", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(*ReadFileBytes(path), "kept");
}

TEST_F(FileIoTest, OnlyARegularFileIsReadAndItIsReadWhole) {
    const std::string bytes = std::string("a\r\nb\0c\r", 7) + std::string(70000, 'x');
    std::ofstream(dir / "plan.out", std::ios::binary) << bytes;
    std::ofstream(dir / "empty.out", std::ios::binary);
    fs::create_directory(dir / "folder");
    fs::create_symlink(dir / "plan.out", dir / "link.out");
    ASSERT_EQ(::mkfifo((dir / "pipe.out").c_str(), 0600), 0);
    EXPECT_EQ(ReadFileBytes((dir / "plan.out").string()), bytes);
    EXPECT_EQ(ReadFileBytes((dir / "link.out").string()), bytes);  // what a link leads to
    EXPECT_EQ(ReadFileBytes((dir / "empty.out").string()), "");
    for (const char* none : {"folder", "missing.out", "pipe.out"})  // a pipe is not waited on
        EXPECT_EQ(ReadFileBytes((dir / none).string()), std::nullopt) << none;
    // Read only up to a size: a larger file is left unread, and said to be larger.
    bool larger = false;
    EXPECT_EQ(ReadFileBytes((dir / "plan.out").string(), bytes.size(), &larger), bytes);
    EXPECT_FALSE(larger);
    EXPECT_EQ(ReadFileBytes((dir / "plan.out").string(), bytes.size() - 1, &larger), std::nullopt);
    EXPECT_TRUE(larger);
    larger = false;
    EXPECT_EQ(ReadFileBytes((dir / "pipe.out").string(), 10, &larger), std::nullopt);
    EXPECT_FALSE(larger);
}

// The system's own files say they are empty and give their bytes in short reads: each is read
// until a read gives nothing, not cut at its first short read.
TEST_F(FileIoTest, AFileThatSaysItIsEmptyIsReadToItsEnd) {
    // Some 1 KB for each part of this process's memory, the stack among the last.
    const std::optional<std::string> parts = ReadFileBytes("/proc/self/smaps");
    ASSERT_TRUE(parts.has_value());
    EXPECT_NE(parts->find("[stack]"), std::string::npos) << parts->size() << " bytes";
}

// The system's files may also say they are larger than what they hold (a sysfs file says 4096
// bytes): only what a read gives is the file, never the room kept for the size it said.
TEST_F(FileIoTest, AFileThatSaysItIsLargerThanItIsGivesWhatItHolds) {
    const char* path = "/sys/devices/system/cpu/online";
    struct stat status;
    if (::stat(path, &status) != 0 || status.st_size <= 64) GTEST_SKIP() << "no sysfs file that says so";
    const std::optional<std::string> read = ReadFileBytes(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_LT(read->size(), static_cast<std::size_t>(status.st_size));
    EXPECT_EQ(read->find('\0'), std::string::npos);
    EXPECT_EQ(read->back(), '\n');
}

// A file another program writes on while it is read (a listing the simulator is still writing)
// gives a beginning of what is written: read on past the size it had when opened, and never
// bytes from where it held none. The writer starts a new file each time (renamed into place) and
// writes it on in pieces, so that every file read only ever grows.
TEST_F(FileIoTest, AFileThatGrowsWhileReadGivesABeginningOfIt) {
    std::string whole;
    for (int k = 0; k < 300000; ++k) whole += static_cast<char>('a' + k % 26);
    const std::string path = (dir / "growing.out").string();
    const std::string next = (dir / "growing.new").string();
    std::ofstream(path, std::ios::binary) << whole.substr(0, 1000);
    std::atomic<bool> done{false};
    std::atomic<int> rounds{0};  // files the writer has written whole
    std::atomic<bool> writing{true};
    std::thread writer([&] {
        for (std::size_t k = 1; !done; ++k) {
            const int fd = ::open(next.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (fd < 0) break;
            std::size_t held = 1 + (k * 7919) % 1000;
            bool written = ::write(fd, whole.data(), held) == static_cast<ssize_t>(held) &&
                           ::rename(next.c_str(), path.c_str()) == 0;
            while (written && held < whole.size() && !done) {
                const std::size_t piece = std::min<std::size_t>(whole.size() - held, 4096 + (k * 31) % 9000);
                written = ::write(fd, whole.data() + held, piece) == static_cast<ssize_t>(piece);
                held += piece;
            }
            ::close(fd);
            if (!written) break;
            ++rounds;
        }
        writing = false;
    });
    // Read on until the writer has written a few files whole, however the threads are run.
    bool same = true;
    for (int k = 0; same && (k < 2000 || (rounds < 3 && writing)); ++k) {
        const std::optional<std::string> read = ReadFileBytes(path);
        same = read && whole.compare(0, read->size(), *read) == 0;
        EXPECT_TRUE(same) << (read ? "read " + std::to_string(read->size()) + " bytes" : "not read");
    }
    done = true;
    writer.join();
    EXPECT_GE(rounds, 3);
}

// Reads the file with 256 MB more memory allowed than the process has, and ends the process:
// 0 when the file is refused, 1 when it is read empty, 2 when read in part or whole.
[[noreturn]] void ExitReadingWithLittleMemory(const std::string& path) {
    std::uintmax_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t most = static_cast<rlim_t>(pages * ::sysconf(_SC_PAGESIZE)) + (rlim_t{256} << 20);
    const struct rlimit limit = {most, most};
    if (::setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(3);
    const std::optional<std::string> read = ReadFileBytes(path);
    std::_Exit(!read ? 0 : read->empty() ? 1 : 2);
}

// A file larger than the memory the program may take is refused, as a file that cannot be
// read; no part of it is given as the file.
TEST_F(FileIoTest, AFileLargerThanTheMemoryAllowedIsRefused) {
    if (test::kAddressSanitized)
        GTEST_SKIP() << "AddressSanitizer cannot map its shadow memory under the address-space limit";
    const fs::path big = dir / "big.out";
    std::ofstream(big, std::ios::binary) << "plan";
    fs::resize_file(big, std::uintmax_t{1} << 32);  // 4 GB with no room taken on the disk
    EXPECT_EXIT(ExitReadingWithLittleMemory(big.string()), testing::ExitedWithCode(0), "");
}

TEST_F(FileIoTest, AFolderIsListedWholeWithWhatEachEntryItselfIs) {
    std::ofstream(dir / "plan.out") << "x";
    fs::create_directory(dir / "sub");
    fs::create_symlink(dir / "plan.out", dir / "link.out");
    fs::create_symlink(dir / "sub", dir / "link.dir");
    fs::create_symlink(dir / "gone", dir / "dangling");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    auto listed = [](const fs::path& folder) {
        std::vector<std::pair<std::string, fs::file_type>> found;
        for (const FolderEntry& entry : ListFolder(folder.string())) found.emplace_back(entry.name, entry.type);
        std::sort(found.begin(), found.end());
        return found;
    };
    using T = fs::file_type;
    EXPECT_EQ(listed(dir), (std::vector<std::pair<std::string, T>>{{"dangling", T::symlink},
                                                                   {"link.dir", T::symlink},
                                                                   {"link.out", T::symlink},
                                                                   {"pipe", T::fifo},
                                                                   {"plan.out", T::regular},
                                                                   {"sub", T::directory}}));
    EXPECT_TRUE(listed(dir / "sub").empty());
    for (const char* none : {"plan.out", "missing", "pipe"}) EXPECT_TRUE(listed(dir / none).empty()) << none;
    EXPECT_TRUE(ListFolder("").empty());

    // More entries than one reading of the folder takes.
    const fs::path many = dir / "many";
    fs::create_directory(many);
    const std::string longName(120, 'n');
    for (int k = 0; k < 600; ++k) std::ofstream(many / (longName + std::to_string(k)));
    const auto all = listed(many);
    ASSERT_EQ(all.size(), 600u);
    EXPECT_TRUE(std::all_of(all.begin(), all.end(), [](const auto& e) { return e.second == T::regular; }));
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
}

TEST_F(FileIoTest, SiblingFilesAreFoundWithoutRegardToCase) {
    std::ofstream(dir / "RUN1.ERR") << "x";
    auto found = ResolveNoCase((dir / "run1.err").string());
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(fs::path(*found).filename(), "RUN1.ERR");
    EXPECT_TRUE(FileExistsNoCase((dir / "Run1.Err").string()));
    EXPECT_FALSE(FileExistsNoCase((dir / "run2.err").string()));
    EXPECT_FALSE(ReadFileBytes((dir / "nothing").string()).has_value());
}

// A project folder with a link "lnk" to a folder outside it, and a file there.
class ProjectFilesTest : public FileIoTest {
  protected:
    ProjectFilesTest() {
        fs::create_directories(project / "sub");
        fs::create_directories(outside);
        std::ofstream(outside / "a.out") << "theirs";
        fs::create_directory_symlink(outside, project / "lnk");
        fs::create_directory_symlink(project / "sub", project / "inner");
    }
    std::string In(const std::string& rel) const { return (project / rel).string(); }
    std::string Outside() const {
        return ReadFileBytes((outside / "a.out").string()).value_or("<missing>");
    }

    fs::path project = dir / "proj";
    fs::path outside = dir / "elsewhere";
};

TEST_F(ProjectFilesTest, APathLiesInsideOnlyWhenEveryLinkOnTheWayStaysInside) {
    const std::string leadsOut = "the link " + In("lnk") + " leads to " +
                                 fs::canonical(outside).string() + ", outside the project folder";
    struct Case {
        std::string path;
        std::string reason;
    } cases[] = {
        {In("plan.out"), ""},
        {In("sub/a/H001.PHY"), ""},
        {In("inner/x.dis"), ""},  // a link that stays inside
        {In("lnk"), ""},          // the link itself is the project's entry
        {In("lnk/a.out"), leadsOut},
        {In("lnk/a/H001.PHY"), leadsOut},
        {In("sub/../../elsewhere/a.out"), "it is not in the project folder " + project.string()},
        {project.string(), "it is not in the project folder " + project.string()},
        // A folder whose name begins with the project's is another folder.
        {(dir / "proj2" / "a.out").string(), "it is not in the project folder " + project.string()},
        {In("./sub//x.dis"), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OutsideReason(project.string(), c.path), c.reason) << c.path;
    EXPECT_EQ(OutsideReason("", In("plan.out")), "no project folder is open");
    // The project folder as written with a "/" at its end, or a "." on the way.
    EXPECT_EQ(OutsideReason(project.string() + "/", In("plan.out")), "");
    EXPECT_EQ(OutsideReason((dir / "." / "proj").string(), In("sub/x.dis")), "");
}

TEST_F(ProjectFilesTest, NothingOutsideIsRemovedMovedOrWrittenAndEachRefusalIsNamed) {
    ProjectFiles files(project.string());
    std::ofstream(In("mine.out")) << "mine";
    EXPECT_FALSE(files.Remove(In("lnk/a.out")));
    EXPECT_FALSE(files.Move(In("mine.out"), In("lnk/a.out")));
    std::string error;
    EXPECT_FALSE(files.Write(In("lnk/a.out"), "ours", &error));
    EXPECT_EQ(Outside(), "theirs");
    EXPECT_EQ(ReadFileBytes(In("mine.out")), "mine");
    const std::string note = In("lnk/a.out") + ": the link " + In("lnk") + " leads to " +
                             fs::canonical(outside).string() + ", outside the project folder";
    EXPECT_EQ(error, note);
    EXPECT_EQ(files.LeftAlone(), std::vector<std::string>{note});  // named once
    EXPECT_EQ(files.LeftAloneText(),
              "These files lie outside the project folder and were left alone:\r\n" + note);

    // Inside, the same calls act; removing the link removes the link only.
    EXPECT_TRUE(files.Move(In("mine.out"), In("sub/mine.out")));
    EXPECT_TRUE(files.Write(In("sub/mine.out"), "new"));
    EXPECT_EQ(ReadFileBytes(In("sub/mine.out")), "new");
    EXPECT_TRUE(files.Remove(In("sub/mine.out")));
    EXPECT_TRUE(files.Remove(In("lnk")));
    EXPECT_EQ(Outside(), "theirs");
    EXPECT_FALSE(files.Remove(In("missing.out")));
    EXPECT_EQ(files.LeftAlone().size(), 1u);
    ProjectFiles quiet(project.string());
    EXPECT_EQ(quiet.LeftAloneText(), "");
}

TEST_F(ProjectFilesTest, RemovalsPutOffGoOnlyOnceStartedAndAreAllOverWhenFinished) {
    for (const char* file : {"run/O001.TOU", "run/H001.PHY", "kept/O001.TOU", "kept/notes.txt", "again/O001.TOU"}) {
        fs::create_directories((project / file).parent_path());
        std::ofstream(project / file) << "x";
    }
    {
        ProjectFiles files(project.string());
        for (const char* path : {"run/O001.TOU", "run/H001.PHY", "run", "kept/O001.TOU", "kept", "lnk/a.out", "missing"})
            files.RemoveWhileWaiting(In(path));
        EXPECT_TRUE(fs::exists(project / "run/O001.TOU"));  // not yet removed
        files.StartWhileWaiting();
        files.FinishRemovals();
        ASSERT_EQ(files.LeftAlone().size(), 1u);
        EXPECT_EQ(files.LeftAlone()[0].rfind(In("lnk/a.out") + ": the link ", 0), 0u);
        EXPECT_FALSE(fs::exists(project / "run"));  // the folder after its files
        EXPECT_FALSE(fs::exists(project / "kept/O001.TOU"));
        EXPECT_TRUE(fs::exists(project / "kept/notes.txt"));  // a folder with more in it stays
        EXPECT_EQ(Outside(), "theirs");
        // Removals never started are over when the files end.
        files.RemoveWhileWaiting(In("again/O001.TOU"));
        files.RemoveWhileWaiting(In("again"));
    }
    EXPECT_FALSE(fs::exists(project / "again"));
}

TEST_F(ProjectFilesTest, AnAtomicWriteReplacesALinkAndNeverWritesThroughIt) {
    fs::create_symlink(outside / "a.out", project / "plan.out");
    ASSERT_TRUE(WriteFileAtomic(In("plan.out"), "ours"));
    EXPECT_FALSE(fs::is_symlink(project / "plan.out"));
    EXPECT_EQ(ReadFileBytes(In("plan.out")), "ours");
    EXPECT_EQ(Outside(), "theirs");
}

TEST_F(ProjectFilesTest, AFileForARunIsNewOrNotWrittenAtAll) {
    ProjectFiles files(project.string());
    std::string error;
    EXPECT_FALSE(files.WriteForRun(In("lnk/ASFILE"), "data", &error));
    EXPECT_FALSE(fs::exists(outside / "ASFILE"));
    // Whatever holds the name stays as it is, a link and what it leads to included.
    fs::create_symlink(outside / "a.out", project / "ASFILE");
    EXPECT_FALSE(files.WriteForRun(In("ASFILE"), "data", &error));
    EXPECT_EQ(error, "Unable to write " + In("ASFILE") + ": File exists");
    EXPECT_TRUE(fs::is_symlink(project / "ASFILE"));
    EXPECT_EQ(Outside(), "theirs");
    fs::remove(project / "ASFILE");
    {
        DiskFault full(2);
        EXPECT_FALSE(files.WriteForRun(In("ASFILE"), "data", &error));
    }
    EXPECT_EQ(error, "Unable to write " + In("ASFILE") + ": No space left on device");
    EXPECT_FALSE(fs::exists(project / "ASFILE"));  // no short file left
    EXPECT_TRUE(files.WriteForRun(In("ASFILE"), "data", &error));
    EXPECT_EQ(ReadFileBytes(In("ASFILE")), "data");
}

// The regular files of a folder, by name.
std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The file's identity on the disk: a file replaced by a rename is another one.
ino_t InodeOf(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

TEST_F(ProjectFilesTest, AFileSetAsideIsWrittenOverByTheNextWriteOrMoveIntoItsFolder) {
    fs::create_directories(project / "run");
    std::ofstream(project / "run/O001.TOU") << "short";
    std::ofstream(project / "run/H001.PHY") << std::string(30, 'h');
    std::ofstream(project / "run/H002.PHY") << std::string(100, 'h');
    std::ofstream(project / "H001.PHY") << "this run's hydrograph";
    const ino_t middle = InodeOf(project / "run/H001.PHY");
    const ino_t large = InodeOf(project / "run/H002.PHY");
    {
        ProjectFiles files(project.string());
        files.PutOffFlushes();
        for (const char* name : {"O001.TOU", "H001.PHY", "H002.PHY"})
            EXPECT_TRUE(files.SetAside(In(std::string("run/") + name)));
        EXPECT_FALSE(files.SetAside(In("run/missing")));
        EXPECT_EQ(NamesIn(project / "run").size(), 3u);  // under temporary names only
        for (const std::string& name : NamesIn(project / "run"))
            EXPECT_TRUE(TemporaryFileTarget(name).has_value()) << name;

        ASSERT_TRUE(files.Write(In("run/O001.TOU"), "this run's listing, longer than the old one"));
        ASSERT_TRUE(files.Move(In("H001.PHY"), In("run/H001.PHY")));
        ASSERT_TRUE(files.Flush());
        EXPECT_EQ(ReadFileBytes(In("run/O001.TOU")), "this run's listing, longer than the old one");
        EXPECT_EQ(ReadFileBytes(In("run/H001.PHY")), "this run's hydrograph");
        EXPECT_FALSE(fs::exists(project / "H001.PHY"));
        // Each took the smallest kept file that holds it: the listing the only one large
        // enough, the hydrograph the smaller of the two.
        EXPECT_EQ(InodeOf(project / "run/O001.TOU"), large);
        EXPECT_EQ(InodeOf(project / "run/H001.PHY"), middle);
    }
    // The one no write took is gone with the files.
    EXPECT_EQ(NamesIn(project / "run"), (std::vector<std::string>{"H001.PHY", "O001.TOU"}));
}

TEST_F(ProjectFilesTest, OnlyAFileOfOneNameAndTheProgramsOwnPermissionsIsWrittenOver) {
    fs::create_directories(project / "run");
    fs::create_directories(project / "keep");
    std::ofstream(project / "run/O001.TOU") << "shared with another name";
    fs::create_hard_link(project / "run/O001.TOU", project / "keep/O001.TOU");
    std::ofstream(project / "run/O002.TOU") << "the user's own permissions";
    fs::permissions(project / "run/O002.TOU", fs::perms::owner_read | fs::perms::owner_write);
    std::ofstream(project / "run/O003.TOU") << "read only";
    fs::permissions(project / "run/O003.TOU", fs::perms::owner_read);
    fs::create_symlink(outside / "a.out", project / "run/O004.TOU");
    {
        ProjectFiles files(project.string());
        files.PutOffFlushes();
        for (const char* name : {"O001.TOU", "O002.TOU", "O003.TOU", "O004.TOU"})
            EXPECT_TRUE(files.SetAside(In(std::string("run/") + name))) << name;
        EXPECT_FALSE(files.SetAside(In("lnk/a.out")));
        for (const char* name : {"O005.TOU", "O006.TOU"})
            ASSERT_TRUE(files.Write(In(std::string("run/") + name), "new"));
        ASSERT_TRUE(files.Flush());
    }
    // The linked, read-only and link files were removed, never written over; the file of other
    // permissions was not taken for a file of the program's.
    EXPECT_EQ(ReadFileBytes(In("keep/O001.TOU")), "shared with another name");
    EXPECT_EQ(Outside(), "theirs");
    EXPECT_TRUE(fs::exists(project / "lnk/a.out"));
    EXPECT_EQ(NamesIn(project / "run"), (std::vector<std::string>{"O005.TOU", "O006.TOU"}));
    const auto mode = fs::status(project / "run/O005.TOU").permissions();
    EXPECT_NE(mode, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FileIoTest, AFullDiskFailsTheWriteAndKeepsTheOldFile) {
    const std::string path = (dir / "plan.dis").string();
    ASSERT_TRUE(WriteFileAtomic(path, "old values"));
    std::string error;
    {
        DiskFault full(4);
        EXPECT_TRUE(WriteFileAtomic((dir / "a.txt").string(), "abc"));
        EXPECT_FALSE(WriteFileAtomic(path, "new values", &error));  // one byte left
    }
    EXPECT_EQ(error, "Unable to write " + path + ": No space left on device");
    EXPECT_EQ(ReadFileBytes(path), "old values");
    {
        DiskFault named(static_cast<std::size_t>(-1), "PLAN.DIS");
        EXPECT_FALSE(WriteFileAtomic(path, "", &error));
        EXPECT_TRUE(WriteFileAtomic((dir / "b.txt").string(), "any size"));
    }
    EXPECT_EQ(ReadFileBytes(path), "old values");
    EXPECT_TRUE(WriteFileAtomic(path, "after"));  // the fault ends with its scope
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"a.txt", "b.txt", "plan.dis"}));  // no temporary file left
}

TEST_F(FileIoTest, PutOffFlushesLeaveFilesInPlaceAndTheFileNamingThemWaitsForThem) {
    PendingFlushes later;
    const std::string piece = (dir / "O001.TOU").string();
    ASSERT_TRUE(WriteFileAtomic(piece, "piece", nullptr, &later));
    EXPECT_EQ(ReadFileBytes(piece), "piece");  // in place at once
    std::string error;
    {
        DiskFault full(2);
        EXPECT_FALSE(WriteFileAtomic((dir / "O002.TOU").string(), "piece", &error, &later));
    }
    EXPECT_EQ(error, "Unable to write " + (dir / "O002.TOU").string() + ": No space left on device");

    // The summary names the pieces: it takes its name only once they are all on the disk.
    const std::string summary = (dir / "SUMMARY.IDE").string();
    ASSERT_TRUE(WriteFileAtomic(summary, "old"));
    fs::remove(piece);
    fs::create_symlink(dir / "elsewhere", piece);  // no longer the file that was written
    EXPECT_FALSE(WriteFileAtomicAfter(later, summary, "new", &error));
    EXPECT_EQ(error, "Unable to write " + piece + ": Too many levels of symbolic links");
    EXPECT_EQ(ReadFileBytes(summary), "old");
    // The list is empty after a flush, whether it passed or not.
    EXPECT_TRUE(WriteFileAtomicAfter(later, summary, "new", &error));
    EXPECT_EQ(ReadFileBytes(summary), "new");
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"O001.TOU", "SUMMARY.IDE"}));  // no temporary file left
}

TEST_F(FileIoTest, AFileNamingPutOffFilesThatSaysTheSameStaysAndStillWaitsForThem) {
    const fs::path summary = dir / "SUMMARY.IDE";
    ASSERT_TRUE(WriteFileAtomic(summary.string(), "\"plan\"\r\n"));
    const ino_t kept = InodeOf(summary);
    PendingFlushes later;
    const fs::path piece = dir / "O001.TOU";
    ASSERT_TRUE(WriteFileAtomic(piece.string(), "piece", nullptr, &later));
    fs::remove(piece);
    fs::create_symlink(dir / "elsewhere", piece);
    std::string error;
    EXPECT_FALSE(WriteFileAtomicAfter(later, summary.string(), "\"plan\"\r\n", &error));
    EXPECT_EQ(error, "Unable to write " + piece.string() + ": Too many levels of symbolic links");

    ASSERT_TRUE(WriteFileAtomic((dir / "O002.TOU").string(), "piece", nullptr, &later));
    EXPECT_TRUE(WriteFileAtomicAfter(later, summary.string(), "\"plan\"\r\n", &error));
    EXPECT_EQ(InodeOf(summary), kept);
    // Other bytes, or the same bytes behind a link, give a file of its own.
    EXPECT_TRUE(WriteFileAtomicAfter(later, summary.string(), "\"plan\"\r\n\"dam\"\r\n", &error));
    EXPECT_NE(InodeOf(summary), kept);
    EXPECT_EQ(ReadFileBytes(summary.string()), "\"plan\"\r\n\"dam\"\r\n");
    const fs::path theirs = dir / "theirs.IDE";
    ASSERT_TRUE(WriteFileAtomic(theirs.string(), "\"plan\"\r\n"));
    const ino_t theirsWas = InodeOf(theirs);
    fs::remove(summary);
    fs::create_symlink(theirs, summary);
    EXPECT_TRUE(WriteFileAtomicAfter(later, summary.string(), "\"plan\"\r\n", &error));
    EXPECT_FALSE(fs::is_symlink(summary));
    EXPECT_EQ(InodeOf(theirs), theirsWas);
    EXPECT_EQ(ReadFileBytes(theirs.string()), "\"plan\"\r\n");
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"O001.TOU", "O002.TOU", "SUMMARY.IDE", "theirs.IDE"}));
}

TEST_F(FileIoTest, FlushesOfAnySizeFollowEachOtherAndMayComeFromTwoThreadsAtOnce) {
    auto flushOf = [this](const std::string& name, int files) {
        PendingFlushes later;
        for (int k = 0; k < files; ++k)
            if (!WriteFileAtomic((dir / (name + std::to_string(k))).string(), "x", nullptr, &later)) return false;
        return later.Flush();
    };
    for (int files : {3, 1, 40, 2, 9})
        EXPECT_TRUE(flushOf("one", files)) << files;
    bool other = false;
    std::thread second([&] { other = flushOf("two", 25); });
    EXPECT_TRUE(flushOf("three", 25));
    second.join();
    EXPECT_TRUE(other);
}

TEST_F(FileIoTest, AFlushSetGoingMeanwhileIsWaitedForAndItsFailureComesFirst) {
    PendingFlushes later;
    const fs::path piece = dir / "O001.TOU";
    ASSERT_TRUE(WriteFileAtomic(piece.string(), "piece", nullptr, &later));
    fs::remove(piece);
    fs::create_symlink(dir / "elsewhere", piece);
    later.FlushWhileWaiting();
    ASSERT_TRUE(WriteFileAtomic((dir / "O002.TOU").string(), "piece", nullptr, &later));
    later.FlushWhileWaiting();
    ASSERT_TRUE(WriteFileAtomic((dir / "O003.TOU").string(), "piece", nullptr, &later));
    std::string error;
    EXPECT_FALSE(later.Flush(&error));
    EXPECT_EQ(error, "Unable to write " + piece.string() + ": Too many levels of symbolic links");
    // The failure was told once; what follows flushes afresh.
    later.FlushWhileWaiting();
    EXPECT_TRUE(later.Flush(&error));
    ASSERT_TRUE(WriteFileAtomic((dir / "O004.TOU").string(), "piece", nullptr, &later));
    later.FlushWhileWaiting();
    EXPECT_TRUE(WriteFileAtomicAfter(later, (dir / "SUMMARY.IDE").string(), "runs", &error));
}

TEST(TemporaryFiles, OnlyTheProgramsOwnNamesAreKnownAsTemporary) {
    struct Case {
        const char* name;
        const char* target;  // "" for a name that is no temporary file
    } cases[] = {
        {"plan.KCF.korvatmp042117", "plan.KCF"},
        {"O001.TOU.korvatmp000000", "O001.TOU"},
        {"plan.KCF.korvatmp42117", ""},  // six digits, always
        {"plan.KCF.korvatmp0421170", ""},
        {".korvatmp123456", ""},
        // Names of the form "NAME.tmpN" are never the program's: they may be the user's.
        {"plan.KCF.tmp42117", ""},
        {"graphs.KCF.tmp1", ""},
        {"SUMMARY.IDE.tmp7", ""},
        {"notes.txt.tmp123", ""},
        {"plan.KCF.tmp", ""},
        {"plan.KCF.tmp1234567", ""},
        {"plan.KCF.tmpx1", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TemporaryFileTarget(c.name).value_or(""), c.target) << c.name;
}

TEST_F(FileIoTest, StaleTemporaryFilesGoAndEverythingElseStays) {
    for (const char* name : {"plan.KCF", "plan.KCF.tmp904211", "plan.KCF.korvatmp000001",
                             "other.kcf.korvatmp000002", "SUMMARY.IDE.tmp5", "notes.txt.tmp5"})
        std::ofstream(dir / name) << "x";
    fs::create_symlink(dir / "plan.KCF", dir / "link.kcf.korvatmp000003");
    auto names = [this] {
        std::vector<std::string> found;
        for (auto& e : fs::directory_iterator(dir))
            found.push_back(e.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    };
    fs::create_directory(dir / "plan.KCF.korvatmp000004");
    RemoveStaleTemporaryFiles(dir.string(), "PLAN.kcf");
    EXPECT_EQ(names(),
              (std::vector<std::string>{"SUMMARY.IDE.tmp5", "link.kcf.korvatmp000003",
                                        "notes.txt.tmp5", "other.kcf.korvatmp000002", "plan.KCF",
                                        "plan.KCF.korvatmp000004", "plan.KCF.tmp904211"}));
    RemoveStaleTemporaryFiles(dir.string());
    // Only regular files of the program's own names go: the user's ".tmpN" files, a link and a
    // folder stay.
    EXPECT_EQ(names(),
              (std::vector<std::string>{"SUMMARY.IDE.tmp5", "link.kcf.korvatmp000003",
                                        "notes.txt.tmp5", "plan.KCF", "plan.KCF.korvatmp000004",
                                        "plan.KCF.tmp904211"}));
}

// A folder found without temporary files is not looked through again while its entries stay
// as they were; a temporary file left in it after that is found all the same.
TEST_F(FileIoTest, ATemporaryFileLeftInAFolderFoundQuietIsStillRemoved) {
    std::ofstream(dir / "plan.KCF") << "x";
    // Long enough for the folder's last change to count as settled.
    std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    RemoveStaleTemporaryFiles(dir.string(), "plan.KCF");
    RemoveStaleTemporaryFiles(dir.string(), "plan.KCF");
    std::ofstream(dir / "plan.KCF.korvatmp000001") << "x";
    RemoveStaleTemporaryFiles(dir.string(), "plan.KCF");
    EXPECT_FALSE(fs::exists(dir / "plan.KCF.korvatmp000001"));
    EXPECT_TRUE(fs::exists(dir / "plan.KCF"));
}

}  // namespace
}  // namespace korva
