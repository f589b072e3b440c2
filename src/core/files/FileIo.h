// File reading and writing for the whole program.
//
// Files are written through a temporary file beside the target ("NAME.korvatmpNNNNNN"), which is
// flushed to the disk and then renamed over the target, so a failed write or a program killed
// half-way never leaves half a file under the target's name. The temporary files a killed
// program leaves are recognised by their names and removed when their folder is opened again.
// Sibling files are found without regard to case, as the program's files were named on a
// case-insensitive file system.
//
// The files of a project are changed through `ProjectFiles`: every delete, move and overwrite is
// checked to lie inside the project folder once every link on the way is followed, and what
// lies outside is left alone and named to the user.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace korva {

// The whole file as bytes, or nothing when it cannot be read: when it is missing or no regular
// file (a folder, a pipe: never waited on), or larger than the memory the program may take. A
// file that grows or shrinks while it is read gives the bytes it held as they were read.
std::optional<std::string> ReadFileBytes(const std::string& path);
// `ReadFileBytes` for a file that may be large: one that holds more than `atMost` bytes is not
// read, and `larger` is set then (and cleared otherwise).
std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t atMost, bool* larger);

// Files and folders whose flush to the disk is put off, so that work that files many files at
// once (a build) waits for the disk once, for all of them, instead of twice for every file.
// `Flush` sets the writing of every file's data going at once and then flushes every folder
// once and every file's data with what reading it needs (its size; not the times it was
// written), a long list all together; whatever is left is flushed when the list ends.
class PendingFlushes {
  public:
    PendingFlushes() = default;
    PendingFlushes(const PendingFlushes&) = delete;
    PendingFlushes& operator=(const PendingFlushes&) = delete;
    ~PendingFlushes() { Flush(); }

    void AddFile(const std::string& path);
    void AddFolder(const std::string& folder);
    // The folder that holds `path`.
    void AddFolderOf(const std::string& path);
    // Flushes them all and empties the list. A file that is gone by then (removed again) is
    // passed by. False when a flush fails; `error` then names the first file or folder and says
    // why.
    bool Flush(std::string* error = nullptr);
    // Sets the flush of everything listed so far going on a helper thread, for the time the
    // command waits for something else, and empties the list; `Flush` waits for it to be over
    // and fails with it when it failed.
    void FlushWhileWaiting();

  private:
    std::vector<std::string> files_;
    std::vector<std::string> folders_;
    // The helper's receipt for the flush set going last (0 while none is), and the first
    // failure of those set going; the helper writes it until `Flush` has waited for it.
    std::uint64_t flushing_ = 0;
    std::string failure_;
};

// Writes the bytes to a temporary file beside `path`, flushes it to the disk and renames it over
// `path`, then flushes the folder. Returns false (and leaves any old file as it was, and no
// temporary file) when anything fails; `error` then names the file and says why. A link at
// `path` is replaced, never written through. With `later`, the file is renamed into place at
// once and its flush and its folder's are added to `later`.
bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string* error = nullptr,
                     PendingFlushes* later = nullptr);
// `WriteFileAtomic` whose bytes are flushed together with `before` (all of it), after which the
// file is renamed into place and its folder flushed: a file that names files of `before`
// reaches its name only once they are all on the disk. A regular file at `path` that holds the
// bytes already is left as it is, and only `before` is flushed: it reached the disk when it was
// written.
bool WriteFileAtomicAfter(PendingFlushes& before, const std::string& path, const std::string& bytes,
                          std::string* error = nullptr);

// The name of the file a temporary file of the program stands for ("plan.KCF" for
// "plan.KCF.korvatmp042117": the mark and six digits), or nothing for any other name.
std::optional<std::string> TemporaryFileTarget(const std::string& name);

// Removes the temporary files that a save cut short left in a folder: all of them, or only
// those of the file named `target` (without regard to case) when one is given. Only regular
// files go: links, folders and anything else of such a name are left.
void RemoveStaleTemporaryFiles(const std::string& folder, const std::string& target = {});

// The path of an existing file or folder whose name equals the last component of `path`
// without regard to case, in the folder of `path`; the path itself when it exists as given;
// nothing when no such entry exists.
std::optional<std::string> ResolveNoCase(const std::string& path);

// An entry of a folder as the folder's listing gives it: its name, and what the entry itself is
// (a link is a link, never what it leads to).
struct FolderEntry {
    std::string name;
    std::filesystem::file_type type;
};
// The entries of a folder but "." and "..", in the order the system lists them; those listed
// before a failure, or none when the folder cannot be read (or is named ""). The system is
// asked what an entry is only when the listing does not say.
std::vector<FolderEntry> ListFolder(const std::string& folder);

// True when a regular file exists at the path (without regard to case of the last component).
bool FileExistsNoCase(const std::string& path);

// Joins a folder and a name with the platform separator.
std::string JoinPath(const std::string& folder, const std::string& name);

// A path in its clean absolute form: relative to the working directory when it is relative,
// doubled separators and "." and ".." steps resolved, no trailing separator (the root keeps
// its own). Two spellings of one folder give the same text.
std::string CleanAbsolutePath(const std::string& path);

// Why the entry at `path` does not lie inside the folder `root`, or "" when it does. Every link
// on the way to the entry is followed; the entry itself is not, since removing or replacing a
// link acts on the link and never on what it points to. The root itself is not inside.
std::string OutsideReason(const std::string& root, const std::string& path);

// Deletes, moves and overwrites within one folder (the project). Each refuses a path that does
// not lie inside the folder (`OutsideReason`); the refused paths are kept with their reasons,
// for the message that names them.
class ProjectFiles {
  public:
    explicit ProjectFiles(std::string root);
    ProjectFiles(const ProjectFiles&) = delete;
    ProjectFiles& operator=(const ProjectFiles&) = delete;
    // Every removal put off is over, and every flush put off done, when the object ends.
    ~ProjectFiles() {
        ReleaseSpares();
        FinishRemovals();
    }

    const std::string& Root() const { return root_; }

    // Removes a file, a link (the link itself) or an empty folder. False when nothing was
    // removed: the entry is missing, outside or cannot be removed.
    bool Remove(const std::string& path);
    // `Remove`, put off until the command waits for something else (a build's earlier outputs
    // go while the simulator runs): the paths are looked at and removed on a helper thread from
    // `StartWhileWaiting` on, in the order they were given (a folder after what is in it, and
    // only when that is all). Every removal is over, and what was left alone named in
    // `LeftAlone`, once `FinishRemovals` returns.
    void RemoveWhileWaiting(const std::string& path);
    // Sets going on a helper thread, while the command waits for something else, the removals
    // put off and the flushes put off so far (`PendingFlushes::FlushWhileWaiting`).
    void StartWhileWaiting();
    void FinishRemovals();
    // Takes away the name of a file the command is about to write anew (an earlier run's
    // output), keeping the file itself under a temporary name of its folder until the command
    // writes or moves another file of that folder (`Write`, `Move`): the new bytes are then
    // written over the kept file and it takes the new name, so that no file's room on the disk
    // is given back and another's taken (on a disk that is told of every room given back, each
    // costs a wait for the disk). Only a regular file of this one name, of the program's user,
    // that the user may write is kept so; anything else is removed as by `Remove`. A kept file
    // that no write takes goes with `ReleaseSpares`, or when the object ends. False when nothing
    // was there, or it lies outside.
    bool SetAside(const std::string& path);
    // Removes the files kept by `SetAside` that no write took.
    void ReleaseSpares();
    // True while a file kept by `SetAside` in the folder waits for a write.
    bool HoldsSpareIn(const std::string& folder) const;
    // Renames `from` to `to`, replacing a file there. While flushes are put off, a small file
    // moved into a folder that holds a file set aside is written over that file instead (and
    // `from` removed): what `to` holds afterwards is the same. The file and the folder of `to`
    // are flushed then, not the folder of `from`: a crash may leave the copy there as well.
    bool Move(const std::string& from, const std::string& to, std::string* error = nullptr);
    // `WriteFileAtomic` for a path inside the folder. While flushes are put off, the bytes go
    // over a file set aside in the same folder (`SetAside`) whose permissions are those of a new
    // file, when there is one, and it is renamed to `path`; the file's flush is put off as well.
    bool Write(const std::string& path, const std::string& bytes, std::string* error = nullptr);
    // Writes a new file that only a run needs and that the command removes again (the
    // simulator's data file beside a control file): in place, never over anything of that name,
    // and without waiting for the disk. False, with the reason, when it cannot be written whole;
    // nothing of it is left then.
    bool WriteForRun(const std::string& path, const std::string& bytes, std::string* error = nullptr);
    // A file the command leaves in place after all (such a file, when its run failed) reaches the
    // disk with the flushes put off, or at once when none are.
    void KeepOnDisk(const std::string& path);
    // Makes a folder (its parent must exist); true when it exists as a folder afterwards.
    bool MakeFolder(const std::string& path, std::string* error = nullptr);

    // From now on the flushes to the disk are put off until `Flush` (or until this object
    // ends): the files written, the files moved (their data too, as another program wrote
    // them) and the folders they and new folders change are flushed together.
    void PutOffFlushes() { putOff_ = true; }
    // The flushes put off so far; false, with the reason, when one fails.
    bool Flush(std::string* error = nullptr) { return pending_.Flush(error); }
    // Writes a file that names what the flushes put off hold (the summary that names a build's
    // runs): its bytes reach the disk together with all of them, and only then is it renamed
    // into place and its folder flushed. False, with the reason, when it or any of them fails.
    bool WriteNaming(const std::string& path, const std::string& bytes, std::string* error = nullptr);

    // The paths left alone because they lie outside, each with its reason, in the order met.
    const std::vector<std::string>& LeftAlone() const { return leftAlone_; }
    // The message that names them; "" when nothing was left alone.
    std::string LeftAloneText() const;

  private:
    bool Allowed(const std::string& path, std::string* error);
    // A file kept by `SetAside`: its temporary path, its folder, its size and its permissions.
    struct Spare {
        std::string path;
        std::string folder;
        std::size_t size;
        unsigned mode;
    };
    enum class Over { NoSpare, Written, Failed };
    // Writes the bytes over a file set aside in the folder of `path` whose permissions are
    // `mode`, and renames it to `path`; its flush and its folder's are put off.
    Over WriteOverSpare(const std::string& path, const std::string& bytes, unsigned mode, std::string* error);

    std::string root_;
    std::vector<std::string> leftAlone_;
    bool putOff_ = false;
    PendingFlushes pending_;
    std::vector<std::string> removals_;
    std::vector<Spare> spares_;
    // The helper's receipt for the removals it was handed (0 while it holds none), and the paths
    // it left alone, each with its reason.
    std::uint64_t removing_ = 0;
    std::vector<std::string> refused_;
};

// A full disk, for tests: while one is in force, writes through this layer fail with "No space
// left on device" once `bytesLeft` more bytes have been written in all, and every write or move
// to a file named `failingName` (without regard to case) fails at once. Ends with its scope.
class DiskFault {
  public:
    DiskFault(std::size_t bytesLeft, std::string failingName = {});
    ~DiskFault();
    DiskFault(const DiskFault&) = delete;
    DiskFault& operator=(const DiskFault&) = delete;
};

}  // namespace korva
