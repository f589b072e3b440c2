#include "files/FileIo.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <new>
#include <random>
#include <stdexcept>
#include <system_error>

#include "text/RecordText.h"

namespace fs = std::filesystem;

namespace korva {

namespace {

constexpr std::string_view kTemporaryMark = ".korvatmp";
constexpr std::size_t kTemporaryDigits = 6;
// How many flushes a put-off flush keeps waiting at once, and the stack of each helper.
constexpr std::size_t kFlushThreads = 8;
// A list of no more files and folders than this is flushed on the thread that asks, one after
// another. The disk serves their flushes one at a time whoever waits for them, so helpers save
// little on a short list; and a program this one starts soon after helpers ran waits for the
// processor, and runs slower, by more than that (a build's next run of the simulator by 1-2 ms).
constexpr std::size_t kFlushedInPlace = 8;
constexpr std::size_t kFlushStack = 64 * 1024;

// Starts a detached thread on `entry` with the small stack of a thread that only waits for the
// disk; false when the system gives none.
bool StartWaitingThread(void* (*entry)(void*), void* argument) {
    pthread_attr_t small;
    if (pthread_attr_init(&small) != 0) return false;
    pthread_attr_setstacksize(&small, kFlushStack);
    pthread_attr_setdetachstate(&small, PTHREAD_CREATE_DETACHED);
    pthread_t thread;
    const bool started = pthread_create(&thread, &small, entry, argument) == 0;
    pthread_attr_destroy(&small);
    return started;
}

// Starts a waiting thread that serves `server` for the program's life (its Serve never returns).
template <class Server>
bool StartServing(Server* server) {
    return StartWaitingThread(
        [](void* self) -> void* {
            static_cast<Server*>(self)->Serve();
            return nullptr;
        },
        server);
}

// The full disk of a test, when one is in force.
struct Fault {
    std::size_t bytesLeft = 0;
    std::string failingName;
};
std::optional<Fault>& DiskFaultInForce() {
    static std::optional<Fault> fault;
    return fault;
}

// How many of `size` bytes the disk takes for the file `name`; fewer than `size` means the disk
// is full. Without a fault in force it takes them all.
std::size_t DiskTakes(const std::string& name, std::size_t size) {
    auto& fault = DiskFaultInForce();
    if (!fault) return size;
    if (!fault->failingName.empty() && EqualsNoCase(name, fault->failingName)) return 0;
    const std::size_t taken = std::min(size, fault->bytesLeft);
    fault->bytesLeft -= taken;
    return taken;
}

bool NamedFault(const std::string& name) {
    auto& fault = DiskFaultInForce();
    return fault && !fault->failingName.empty() && EqualsNoCase(name, fault->failingName);
}

std::string Reason(int code) {
    return std::error_code(code, std::generic_category()).message();
}

std::string TemporaryName(const std::string& target) {
    static std::random_device device;
    std::string digits = std::to_string(device() % 1000000);
    digits.insert(0, kTemporaryDigits - digits.size(), '0');
    return target + std::string(kTemporaryMark) + digits;
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// True when `path` is `folder` or lies below it; both are absolute and clean.
bool Within(const fs::path& path, const fs::path& folder) {
    const fs::path relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

// Writes all of the bytes to the open file; the error number on failure, 0 on success.
int WriteAll(int fd, const std::string& name, const std::string& bytes) {
    const std::size_t taken = DiskTakes(name, bytes.size());
    std::size_t done = 0;
    while (done < taken) {
        const ssize_t n = ::write(fd, bytes.data() + done, taken - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return taken < bytes.size() ? ENOSPC : 0;
}

// Sets the writing of a file's data to the disk going without waiting for it.
void StartWriteBack(int fd) {
#ifdef SYNC_FILE_RANGE_WRITE
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#else
    (void)fd;
#endif
}

// Flushes a folder's entries (a rename in it) to the disk; a file system that cannot is left be.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& path) {
    return ReadFileBytes(path, std::string::npos, nullptr);
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t atMost, bool* larger) {
    if (larger) *larger = false;
    // Opened without waiting, so that a pipe of that name cannot hold the program up, and read
    // only when it is a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    const auto size = static_cast<std::size_t>(status.st_size);
    if (size > atMost) {
        if (larger) *larger = true;
        return std::nullopt;
    }
    // A file larger than the memory the program may take is not read, as one that cannot be.
    try {
        // Room for one byte more than the file holds: a read that fills less, having reached
        // the size, has met the end, and a file read in one call needs no second call to say
        // so. A file that says it is empty (as some of the system's own do, whatever they
        // hold) is read until a read gives nothing.
        std::string bytes(size + 1, '\0');
        std::size_t done = 0;
        for (;;) {
            if (done == bytes.size()) bytes.resize(std::max<std::size_t>(bytes.size() * 2, 4096));  // it grew
            const std::size_t wanted = bytes.size() - done;
            const ssize_t n = ::read(fd, bytes.data() + done, wanted);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return std::nullopt;
            done += static_cast<std::size_t>(n);
            if (n == 0 || (size > 0 && static_cast<std::size_t>(n) < wanted && done >= size)) break;
        }
        bytes.resize(done);
        return bytes;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    } catch (const std::length_error&) {
        return std::nullopt;
    }
}

void PendingFlushes::AddFile(const std::string& path) {
    if (std::find(files_.begin(), files_.end(), path) == files_.end()) files_.push_back(path);
}

void PendingFlushes::AddFolder(const std::string& folder) {
    if (std::find(folders_.begin(), folders_.end(), folder) == folders_.end()) folders_.push_back(folder);
}

void PendingFlushes::AddFolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    AddFolder(folder.empty() ? std::string(".") : folder.string());
}

namespace {

// The threads that wait for the disk on a flush's behalf. They are made at the first flush that
// needs them and kept, waiting, for the rest of the program: making a thread costs more than a
// flush of a few files waits for the disk, and a build flushes at every end.
class FlushHelpers {
  public:
    static FlushHelpers& Get() {
        // Never destroyed: the helpers wait on it until the program ends.
        static FlushHelpers* helpers = new FlushHelpers;
        return *helpers;
    }

    // Runs `step(k)` for every k below `count`, on this thread and as many helpers as the
    // steps can use; returns once every step is done. One flush at a time uses the helpers.
    template <typename Step>
    void Run(std::size_t count, Step step) {
        std::lock_guard<std::mutex> one(running_);
        Job job{count, [](void* s, std::size_t k) { (*static_cast<Step*>(s))(k); }, &step};
        const std::size_t wanted = std::min(count, kFlushThreads) - 1;
        std::size_t joining = 0;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            while (threads_ < wanted && Start()) ++threads_;
            joining = std::min(wanted, threads_);
            job_ = &job;
            open_ = joining;
            ++round_;
        }
        if (joining == threads_) {
            wake_.notify_all();  // one call to the system for all of them
        } else {
            for (std::size_t k = 0; k < joining; ++k)
                wake_.notify_one();
        }
        Work(job);
        // Every step is taken: a helper that has not joined yet need not, and those at work
        // are waited for.
        std::unique_lock<std::mutex> lock(mutex_);
        open_ = 0;
        done_.wait(lock, [this] { return working_ == 0; });
        job_ = nullptr;
    }

  private:
    struct Job {
        std::size_t count;
        void (*run)(void*, std::size_t);
        void* step;
        std::atomic<std::size_t> next{0};
    };

    static void Work(Job& job) {
        for (std::size_t k = job.next++; k < job.count; k = job.next++)
            job.run(job.step, k);
    }

    // Starts one more helper; false when the system gives none (the flush makes do with fewer).
    bool Start() { return StartServing(this); }
    template <class Server>
    friend bool StartServing(Server* server);

    [[noreturn]] void Serve() {
        std::unique_lock<std::mutex> lock(mutex_);
        // A helper joins the round it was made for, or the next when that one has ended.
        std::uint64_t served = round_ - 1;
        for (;;) {
            wake_.wait(lock, [&] { return round_ != served && open_ > 0; });
            served = round_;
            --open_;
            ++working_;
            Job& job = *job_;
            lock.unlock();
            Work(job);
            lock.lock();
            if (--working_ == 0) done_.notify_one();
        }
    }

    std::mutex running_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    Job* job_ = nullptr;
    std::size_t threads_ = 0;
    // The helpers that may still join this round, and those at work in it.
    std::size_t open_ = 0;
    std::size_t working_ = 0;
    std::uint64_t round_ = 0;
};

}  // namespace

namespace {

// Removes the paths in order (each a file, a link or a folder that is empty), only those that
// lie inside `root`; each that lies outside is named in `refused` with its reason.
void RemoveInside(const std::string& root, const std::vector<std::string>& paths,
                  std::vector<std::string>& refused) {
    for (const std::string& path : paths) {
        struct stat status;
        if (::lstat(path.c_str(), &status) != 0) continue;  // gone already
        const std::string reason = OutsideReason(root, path);
        if (reason.empty()) {
            std::remove(path.c_str());
        } else {
            refused.push_back(path + ": " + reason);
        }
    }
}

// The thread that does a command's work on the disk while the command waits for something
// else (a build's, while the simulator runs), made at its first use and kept: it does the work
// handed to it one piece after another, in the order handed.
class DiskHelper {
  public:
    static DiskHelper& Get() {
        // Never destroyed: the thread waits on it until the program ends.
        static DiskHelper* helper = new DiskHelper;
        return *helper;
    }

    // Takes the work and returns its receipt at once; 0 when no thread could be made, and the
    // work is then left with the caller.
    std::uint64_t Start(std::function<void()>& work) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!started_ && !(started_ = Launch())) return 0;
        queue_.push_back(std::move(work));
        wake_.notify_one();
        return ++handed_;
    }

    // Returns once the work of the receipt, and all handed before it, is done.
    void Wait(std::uint64_t receipt) {
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [&] { return finished_ >= receipt; });
    }

  private:
    bool Launch() { return StartServing(this); }
    template <class Server>
    friend bool StartServing(Server* server);

    [[noreturn]] void Serve() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return !queue_.empty(); });
            std::function<void()> work = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            work();
            lock.lock();
            ++finished_;
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    bool started_ = false;
    std::deque<std::function<void()>> queue_;
    std::uint64_t handed_ = 0;
    std::uint64_t finished_ = 0;
};

// Flushes the files and then the folders listed (`PendingFlushes::Flush`); false when a file's
// flush fails, `error` then naming the first and saying why.
bool FlushListed(const std::vector<std::string>& files, const std::vector<std::string>& folders,
                 std::string* error);

}  // namespace

void PendingFlushes::FlushWhileWaiting() {
    if (files_.empty() && folders_.empty()) return;
    std::function<void()> work = [files = std::move(files_), folders = std::move(folders_),
                                  failure = &failure_] {
        std::string why;
        if (!FlushListed(files, folders, &why) && failure->empty()) *failure = why;
    };
    files_.clear();
    folders_.clear();
    const std::uint64_t receipt = DiskHelper::Get().Start(work);
    if (receipt != 0) {
        flushing_ = receipt;
    } else {
        work();  // no helper: at once
    }
}

bool PendingFlushes::Flush(std::string* error) {
    // What was set going while the command waited is over first; its failure comes first.
    if (flushing_ != 0) DiskHelper::Get().Wait(flushing_);
    flushing_ = 0;
    bool flushed = failure_.empty();
    if (!flushed && error) *error = failure_;
    failure_.clear();
    if (!FlushListed(files_, folders_, flushed ? error : nullptr)) flushed = false;
    files_.clear();
    folders_.clear();
    return flushed;
}

namespace {

bool FlushListed(const std::vector<std::string>& paths, const std::vector<std::string>& folders,
                 std::string* error) {
    // Every file's data is set going first, then the folders and the files are waited for: a
    // long list all at once from the helpers, each flush waiting for the disk and the disk
    // serving many of them together, and a short one here (`kFlushedInPlace`).
    struct Open {
        const std::string* path;
        int fd;
        bool folder;
        int code = 0;
    };
    std::vector<Open> open;
    bool flushed = true;
    auto failed = [&](const std::string& path, int code) {
        if (flushed && error) *error = "Unable to write " + path + ": " + Reason(code);
        flushed = false;
    };
    std::vector<Open> files;
    for (const std::string& path : paths) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) {
            if (errno != ENOENT) failed(path, errno);  // a file removed again is passed by
            continue;
        }
        StartWriteBack(fd);
        files.push_back({&path, fd, false});
    }
    // The folders first: a folder's flush takes everything changed so far to the disk in one go
    // on some file systems, and the files' flushes then wait for that one instead of each
    // starting another.
    for (const std::string& folder : folders) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) open.push_back({&folder, fd, true});
    }
    open.insert(open.end(), files.begin(), files.end());
    // A file's data, and what its reading needs of the rest (its size, where its data lies),
    // reach the disk; the times it was written need not wait for the disk with them.
    auto flushOne = [&open](std::size_t k) {
        const int fd = open[k].fd;
        if ((open[k].folder ? ::fsync(fd) : ::fdatasync(fd)) != 0) open[k].code = errno;
    };
    if (open.size() > kFlushedInPlace) {
        FlushHelpers::Get().Run(open.size(), flushOne);
    } else {
        for (std::size_t k = 0; k < open.size(); ++k)
            flushOne(k);
    }
    for (const Open& o : open) {
        // A file system that cannot flush a folder is left be, as everywhere.
        if (o.code != 0 && !o.folder) failed(*o.path, o.code);
        ::close(o.fd);
    }
    return flushed;
}

// True when a regular file (not a link) at `path` holds exactly these bytes.
bool HoldsBytes(const std::string& path, const std::string& bytes) {
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::size_t>(status.st_size) != bytes.size())
        return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    std::string held(bytes.size() + 1, '\0');  // one more, to see a file that grew meanwhile
    std::size_t done = 0;
    while (done < held.size()) {
        const std::size_t wanted = held.size() - done;
        const ssize_t n = ::read(fd, held.data() + done, wanted);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
        if (static_cast<std::size_t>(n) < wanted && done >= bytes.size()) break;  // the end
    }
    ::close(fd);
    return done == bytes.size() && held.compare(0, done, bytes) == 0;
}

// How a written file reaches the disk: flushed at once, put off to a list, or flushed together
// with a list before it is renamed.
enum class Flushing { Now, PutOff, WithList };

bool WriteThrough(const std::string& path, const std::string& bytes, std::string* error,
                  Flushing flushing, PendingFlushes* list) {
    const fs::path target(path);
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    const std::string name = target.filename().string();
    auto fail = [&](const std::string& why) {
        if (error) *error = "Unable to write " + path + ": " + why;
        return false;
    };
    if (flushing == Flushing::WithList && HoldsBytes(path, bytes)) {
        // The file says already what it would say (a build that names the same runs again): it
        // stays as it is, on the disk since it was written, and only the files it names wait for
        // the disk.
        std::string why;
        if (list->Flush(&why)) return true;
        if (error) *error = why;
        return false;
    }
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = folder / TemporaryName(name);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return fail(Reason(errno));
    // The bytes reach the disk before the name changes: a crash leaves the old file or the new
    // one, never a short one. A flush put off is done, for this file and many more, once they
    // are all in place; their writing is set going now.
    int code = WriteAll(fd, name, bytes);
    if (code == 0 && flushing == Flushing::Now && ::fsync(fd) != 0) code = errno;
    if (code == 0 && flushing != Flushing::Now) StartWriteBack(fd);
    if (::close(fd) != 0 && code == 0) code = errno;
    std::error_code ec;
    if (code != 0) {
        fs::remove(temp, ec);
        return fail(Reason(code));
    }
    if (flushing == Flushing::WithList) {
        list->AddFile(temp.string());
        std::string why;
        if (!list->Flush(&why)) {
            fs::remove(temp, ec);
            if (error) *error = why;
            return false;
        }
    }
    if (NamedFault(name)) {
        fs::remove(temp, ec);
        return fail(Reason(ENOSPC));
    }
    fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return fail(ec.message());
    }
    if (flushing == Flushing::PutOff) {
        list->AddFile(path);
        list->AddFolder(folder.string());
    } else {
        SyncFolder(folder);
    }
    return true;
}

}  // namespace

bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string* error,
                     PendingFlushes* later) {
    return WriteThrough(path, bytes, error, later ? Flushing::PutOff : Flushing::Now, later);
}

bool WriteFileAtomicAfter(PendingFlushes& before, const std::string& path, const std::string& bytes,
                          std::string* error) {
    return WriteThrough(path, bytes, error, Flushing::WithList, &before);
}

std::optional<std::string> TemporaryFileTarget(const std::string& name) {
    // Only the names the program gives its own temporary files: a name that merely looks like
    // a temporary file ("plan.KCF.tmp1", "notes.bak") may be the user's, and stays.
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark == 0) return std::nullopt;
    const std::string_view digits = std::string_view(name).substr(mark + kTemporaryMark.size());
    if (digits.size() != kTemporaryDigits || !AllDigits(digits)) return std::nullopt;
    return name.substr(0, mark);
}

namespace {

// The folders last looked through that held no file of a temporary name, each as it stood then:
// its identity and the time its entries last changed. Every open looks through its folder, which
// seldom changes between two opens: a folder whose entries have not changed since needs no
// second look. A folder changed just before the look is not noted, since a change made after it
// within the same step of the folder's clock would leave the time as it was.
class QuietFolders {
  public:
    bool Unchanged(const std::string& folder, const struct stat& now) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const Entry& e : entries_)
            if (e.folder == folder)
                return e.device == now.st_dev && e.inode == now.st_ino &&
                       e.changed.tv_sec == now.st_ctim.tv_sec && e.changed.tv_nsec == now.st_ctim.tv_nsec;
        return false;
    }
    // Notes `folder` as `seen` describes it, found quiet by a look that started at `started`;
    // or forgets it.
    void Note(const std::string& folder, const struct stat* seen, const timespec& started) {
        std::lock_guard<std::mutex> lock(mutex_);
        std::erase_if(entries_, [&folder](const Entry& e) { return e.folder == folder; });
        if (!seen) return;
        // A change after the look started is given a time later than `settled`: the folder is
        // noted only when its entries changed last before that. A system that keeps the times
        // in whole seconds may keep them in steps of two; one that keeps parts of a second
        // steps them at least every hundredth of one.
        const timespec& changed = seen->st_ctim;
        const std::int64_t step = changed.tv_nsec == 0 ? 2'000'000'000 : 100'000'000;
        const std::int64_t settled = Nanoseconds(started) - step;
        if (Nanoseconds(changed) >= settled) return;
        if (entries_.size() >= kKept) entries_.erase(entries_.begin());
        entries_.push_back({folder, seen->st_dev, seen->st_ino, seen->st_ctim});
    }

  private:
    static std::int64_t Nanoseconds(const timespec& t) {
        return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
    }
    static constexpr std::size_t kKept = 16;
    struct Entry {
        std::string folder;
        dev_t device;
        ino_t inode;
        timespec changed;
    };
    std::mutex mutex_;
    std::vector<Entry> entries_;
};

QuietFolders& Quiet() {
    static QuietFolders folders;
    return folders;
}

}  // namespace

void RemoveStaleTemporaryFiles(const std::string& folder, const std::string& target) {
    // The time the folder's entries last changed: a change of an entry (a file added, removed or
    // renamed) sets it, and no program can set it back.
    struct stat before;
    const bool seen = ::stat(folder.c_str(), &before) == 0 && S_ISDIR(before.st_mode);
    if (seen && Quiet().Unchanged(folder, before)) return;
    timespec started{};
    ::clock_gettime(CLOCK_REALTIME, &started);
    // The folder's entries as the system gives them, each name looked at in place: every open
    // looks through its folder, which holds many files, of which few are temporaries.
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> stale;
    bool anyMarked = false;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.find(kTemporaryMark) == std::string_view::npos) continue;
        anyMarked = true;
        const auto of = TemporaryFileTarget(std::string(name));
        if (!of || (!target.empty() && !EqualsNoCase(*of, target))) continue;
        std::string path = (fs::path(folder) / fs::path(name)).string();
        // A regular file only, not what a link points to.
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat status;
            regular = ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
        }
        if (regular) stale.push_back(std::move(path));
    }
    ::closedir(dir);
    Quiet().Note(folder, seen && !anyMarked ? &before : nullptr, started);
    std::error_code ec;
    for (const std::string& path : stale)
        fs::remove(path, ec);
}

std::optional<std::string> ResolveNoCase(const std::string& path) {
    std::error_code ec;
    fs::path p(path);
    if (fs::exists(p, ec)) return path;
    fs::path folder = p.parent_path();
    if (folder.empty()) folder = ".";
    std::string name = p.filename().string();
    if (name.empty()) return std::nullopt;
    for (const FolderEntry& entry : ListFolder(folder.string())) {
        if (EqualsNoCase(entry.name, name))
            return (p.parent_path().empty() ? fs::path(entry.name) : p.parent_path() / entry.name).string();
    }
    return std::nullopt;
}

namespace {

fs::file_type TypeOfMode(mode_t mode) {
    if (S_ISREG(mode)) return fs::file_type::regular;
    if (S_ISDIR(mode)) return fs::file_type::directory;
    if (S_ISLNK(mode)) return fs::file_type::symlink;
    if (S_ISFIFO(mode)) return fs::file_type::fifo;
    if (S_ISSOCK(mode)) return fs::file_type::socket;
    if (S_ISCHR(mode)) return fs::file_type::character;
    if (S_ISBLK(mode)) return fs::file_type::block;
    return fs::file_type::unknown;
}

fs::file_type TypeOfEntry(unsigned char listed, int folder, const char* name) {
    switch (listed) {
    case DT_REG: return fs::file_type::regular;
    case DT_DIR: return fs::file_type::directory;
    case DT_LNK: return fs::file_type::symlink;
    case DT_FIFO: return fs::file_type::fifo;
    case DT_SOCK: return fs::file_type::socket;
    case DT_CHR: return fs::file_type::character;
    case DT_BLK: return fs::file_type::block;
    default: break;
    }
    struct stat status;
    if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0) return fs::file_type::not_found;
    return TypeOfMode(status.st_mode);
}

}  // namespace

std::vector<FolderEntry> ListFolder(const std::string& folder) {
    // The listing is read straight from the system: a build lists its folders many times, and
    // this takes half the calls to the system that a directory iterator takes.
    std::vector<FolderEntry> entries;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return entries;
    alignas(dirent64) char buffer[8 * 1024];
    for (;;) {
        const ssize_t got = ::getdents64(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        for (ssize_t at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
            at += entry->d_reclen;
            const std::string_view name = entry->d_name;
            if (name == "." || name == "..") continue;
            entries.push_back({std::string(name), TypeOfEntry(entry->d_type, fd, entry->d_name)});
        }
    }
    ::close(fd);
    return entries;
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

namespace {

// True when `path` is absolute and clean already: no part of it empty, "." or "..", and no "/"
// at its end. Cleaning such a path gives it back as it is.
bool IsCleanAbsolute(std::string_view path) {
    if (path.empty() || path.front() != '/') return false;
    if (path.size() == 1) return true;
    for (std::size_t start = 1;;) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (end == path.size()) return true;
        start = end + 1;
    }
}

}  // namespace

std::string CleanAbsolutePath(const std::string& path) {
    if (path.empty() || IsCleanAbsolute(path)) return path;
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    std::string clean = (ec ? fs::path(path) : absolute).lexically_normal().string();
    while (clean.size() > 1 && clean.back() == '/') clean.pop_back();
    return clean;
}

namespace {

// True when `entry` lies below the folder `root` as written, both as `CleanAbsolutePath` gives
// them, with no link on the way from the folder to it: only the folders below the root are
// looked at. A folder that is not there ends the look (nothing below it exists, let alone a
// link); a link, or a folder that cannot be looked at, gives false, for the way to be resolved
// in full.
bool BelowWithoutLinks(const std::string& root, const std::string& entry) {
    std::size_t below = 0;  // where the part of `entry` below `root` begins
    if (root == ".") {
        if (entry.empty() || entry == "." || entry.front() == '/' || entry == ".." ||
            entry.compare(0, 3, "../") == 0)
            return false;
    } else {
        below = root == "/" ? 1 : root.size() + 1;
        if (entry.size() <= below || entry.compare(0, root.size(), root) != 0 || entry[below - 1] != '/')
            return false;
    }
    for (std::size_t slash = entry.find('/', below); slash != std::string::npos;
         slash = entry.find('/', slash + 1)) {
        struct stat status;
        if (::lstat(entry.substr(0, slash).c_str(), &status) != 0) return errno == ENOENT;
        if (S_ISLNK(status.st_mode)) return false;
    }
    return true;
}

}  // namespace

std::string OutsideReason(const std::string& root, const std::string& path) {
    if (root.empty()) return "no project folder is open";
    std::error_code ec;
    const std::string rootText = CleanAbsolutePath(root);
    const std::string entryText = CleanAbsolutePath(path);
    if (BelowWithoutLinks(rootText, entryText)) return {};
    const fs::path rootClean(rootText);
    const fs::path entry(entryText);
    const fs::path rootReal = fs::weakly_canonical(rootClean, ec);
    if (ec)
        return "the project folder " + rootClean.string() + " cannot be resolved: " + ec.message();
    const fs::path parentReal = fs::weakly_canonical(entry.parent_path(), ec);
    if (ec) return "its folder cannot be resolved: " + ec.message();
    const fs::path real = parentReal / entry.filename();
    if (Within(real, rootReal) && real != rootReal) return {};
    // Name the link that leads out, when one does.
    fs::path prefix;
    for (const fs::path& part : entry.parent_path()) {
        prefix /= part;
        std::error_code ignored;
        if (!Within(prefix, rootClean) || !fs::is_symlink(fs::symlink_status(prefix, ignored)))
            continue;
        const fs::path leadsTo = fs::weakly_canonical(prefix, ignored);
        if (!ignored && !Within(leadsTo, rootReal))
            return "the link " + prefix.string() + " leads to " + leadsTo.string() +
                   ", outside the project folder";
    }
    return "it is not in the project folder " + rootClean.string();
}

ProjectFiles::ProjectFiles(std::string root) : root_(std::move(root)) {}

bool ProjectFiles::Allowed(const std::string& path, std::string* error) {
    const std::string reason = OutsideReason(root_, path);
    if (reason.empty()) return true;
    const std::string note = path + ": " + reason;
    if (std::find(leftAlone_.begin(), leftAlone_.end(), note) == leftAlone_.end())
        leftAlone_.push_back(note);
    if (error) *error = note;
    return false;
}

bool ProjectFiles::Remove(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec)) || !Allowed(path, nullptr)) return false;
    return fs::remove(path, ec) && !ec;
}

void ProjectFiles::RemoveWhileWaiting(const std::string& path) { removals_.push_back(path); }

void ProjectFiles::StartWhileWaiting() {
    if (!removals_.empty() && removing_ == 0) {
        std::function<void()> work = [root = root_, paths = std::move(removals_), refused = &refused_] {
            RemoveInside(root, paths, *refused);
        };
        removals_.clear();
        removing_ = DiskHelper::Get().Start(work);
        if (removing_ == 0) work();  // no helper: at once
    }
    if (putOff_) pending_.FlushWhileWaiting();
}

void ProjectFiles::FinishRemovals() {
    if (removing_ != 0) DiskHelper::Get().Wait(removing_);
    removing_ = 0;
    RemoveInside(root_, removals_, refused_);
    removals_.clear();
    for (std::string& note : refused_)
        if (std::find(leftAlone_.begin(), leftAlone_.end(), note) == leftAlone_.end())
            leftAlone_.push_back(std::move(note));
    refused_.clear();
}

namespace {

// The permissions the program's new files get (0666 less the file-creation mask), read once;
// nothing when the system does not say.
std::optional<unsigned> NewFileMode() {
    static const std::optional<unsigned> mode = []() -> std::optional<unsigned> {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("Umask:", 0) != 0) continue;
            try {
                return 0666u & ~static_cast<unsigned>(std::stoul(line.substr(6), nullptr, 8));
            } catch (const std::exception&) {
                return std::nullopt;
            }
        }
        return std::nullopt;
    }();
    return mode;
}

// The largest file moved by writing it over a file set aside; a larger one is renamed.
constexpr std::size_t kCopiedAtMost = 1 << 20;

}  // namespace

bool ProjectFiles::SetAside(const std::string& path) {
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0 || !Allowed(path, nullptr)) return false;
    // Written over, a file of other names would change under those names too.
    static const uid_t user = ::geteuid();
    if (!S_ISREG(status.st_mode) || status.st_nlink != 1 || status.st_uid != user ||
        (status.st_mode & S_IWUSR) == 0)
        return Remove(path);
    const fs::path target(path);
    const std::string folder = target.parent_path().string();
    const std::string name = target.filename().string();
    auto keep = [&](std::string at) {
        spares_.push_back({std::move(at), folder, static_cast<std::size_t>(status.st_size),
                           static_cast<unsigned>(status.st_mode & 07777)});
        return true;
    };
    // A temporary file a command cut short left has the name of one already.
    if (TemporaryFileTarget(name)) return keep(path);
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string temp = (fs::path(folder) / TemporaryName(name)).string();
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, temp.c_str(), RENAME_NOREPLACE) == 0)
            return keep(std::move(temp));
        if (errno != EEXIST) break;
    }
    return Remove(path);
}

bool ProjectFiles::HoldsSpareIn(const std::string& folder) const {
    const std::string clean = fs::path(folder).lexically_normal().string();
    return std::any_of(spares_.begin(), spares_.end(), [&](const Spare& spare) {
        return fs::path(spare.folder).lexically_normal().string() == clean;
    });
}

void ProjectFiles::ReleaseSpares() {
    for (const Spare& spare : spares_)
        ::unlink(spare.path.c_str());
    spares_.clear();
}

ProjectFiles::Over ProjectFiles::WriteOverSpare(const std::string& path, const std::string& bytes, unsigned mode,
                                                std::string* error) {
    const fs::path target(path);
    const std::string folder = target.parent_path().string();
    for (;;) {
        // The smallest that holds the bytes, or else the largest: the fewest blocks are taken or
        // given back.
        auto best = spares_.end();
        for (auto it = spares_.begin(); it != spares_.end(); ++it) {
            if (it->folder != folder || it->mode != mode) continue;
            if (best == spares_.end()) {
                best = it;
                continue;
            }
            const bool fits = it->size >= bytes.size();
            const bool bestFits = best->size >= bytes.size();
            if (fits != bestFits ? fits : (fits ? it->size < best->size : it->size > best->size)) best = it;
        }
        if (best == spares_.end()) return Over::NoSpare;
        const Spare spare = *best;
        spares_.erase(best);
        const int fd = ::open(spare.path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            ::unlink(spare.path.c_str());
            continue;  // the next one, if any
        }
        const std::string name = target.filename().string();
        int code = WriteAll(fd, name, bytes);
        if (code == 0 && spare.size != bytes.size() && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
            code = errno;
        if (code == 0) StartWriteBack(fd);
        if (::close(fd) != 0 && code == 0) code = errno;
        if (code == 0 && NamedFault(name)) code = ENOSPC;
        if (code == 0 && ::rename(spare.path.c_str(), path.c_str()) != 0) code = errno;
        if (code != 0) {
            ::unlink(spare.path.c_str());
            if (error) *error = "Unable to write " + path + ": " + Reason(code);
            return Over::Failed;
        }
        pending_.AddFile(path);
        pending_.AddFolder(folder);
        return Over::Written;
    }
}

bool ProjectFiles::Move(const std::string& from, const std::string& to, std::string* error) {
    if (!Allowed(from, error) || !Allowed(to, error)) return false;
    if (putOff_ && !spares_.empty() && !DiskFaultInForce()) {
        // The bytes go over a file set aside, and the moved file goes; a file that cannot be
        // read whole, or whose writing over fails, is renamed after all.
        struct stat status;
        std::optional<std::string> bytes;
        if (::lstat(from.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1 &&
            static_cast<std::size_t>(status.st_size) <= kCopiedAtMost)
            bytes = ReadFileBytes(from);
        if (bytes && bytes->size() == static_cast<std::size_t>(status.st_size) &&
            WriteOverSpare(to, *bytes, static_cast<unsigned>(status.st_mode & 07777), nullptr) == Over::Written) {
            ::unlink(from.c_str());
            return true;
        }
    }
    std::error_code ec;
    if (NamedFault(fs::path(to).filename().string()))
        ec = std::error_code(ENOSPC, std::generic_category());
    if (!ec) fs::rename(from, to, ec);
    if (ec) {
        if (error) *error = "Unable to move " + from + " to " + to + ": " + ec.message();
        return false;
    }
    if (putOff_) {
        pending_.AddFile(to);
        pending_.AddFolderOf(from);
        pending_.AddFolderOf(to);
    }
    return true;
}

bool ProjectFiles::Write(const std::string& path, const std::string& bytes, std::string* error) {
    if (!Allowed(path, error)) return false;
    if (putOff_ && !spares_.empty()) {
        if (const auto mode = NewFileMode()) {
            const Over over = WriteOverSpare(path, bytes, *mode, error);
            if (over != Over::NoSpare) return over == Over::Written;
        }
    }
    return WriteFileAtomic(path, bytes, error, putOff_ ? &pending_ : nullptr);
}

bool ProjectFiles::WriteForRun(const std::string& path, const std::string& bytes, std::string* error) {
    if (!Allowed(path, error)) return false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    int code = fd < 0 ? errno : WriteAll(fd, fs::path(path).filename().string(), bytes);
    if (fd >= 0 && ::close(fd) != 0 && code == 0) code = errno;
    if (code == 0) return true;
    if (fd >= 0) ::unlink(path.c_str());
    if (error) *error = "Unable to write " + path + ": " + Reason(code);
    return false;
}

void ProjectFiles::KeepOnDisk(const std::string& path) {
    pending_.AddFile(path);
    pending_.AddFolderOf(path);
    if (!putOff_) pending_.Flush();
}

bool ProjectFiles::WriteNaming(const std::string& path, const std::string& bytes, std::string* error) {
    return Allowed(path, error) && WriteFileAtomicAfter(pending_, path, bytes, error);
}

bool ProjectFiles::MakeFolder(const std::string& path, std::string* error) {
    if (!Allowed(path, error)) return false;
    std::error_code ec;
    if (fs::create_directory(path, ec)) {
        if (putOff_) {
            pending_.AddFolderOf(path);
            pending_.AddFolder(path);
        } else {
            SyncFolder(fs::path(path).parent_path());
        }
        return true;
    }
    if (!ec && fs::is_directory(fs::symlink_status(path, ec))) return true;
    if (error)
        *error = "Unable to make the folder \"" + path + "\": " +
                 (ec ? ec.message() : "something else of that name is in the way");
    return false;
}

std::string ProjectFiles::LeftAloneText() const {
    if (leftAlone_.empty()) return {};
    constexpr std::size_t kNamed = 12;
    std::string text = "These files lie outside the project folder and were left alone:";
    for (std::size_t k = 0; k < leftAlone_.size() && k < kNamed; ++k)
        text += "\r\n" + leftAlone_[k];
    if (leftAlone_.size() > kNamed)
        text += "\r\n... and " + std::to_string(leftAlone_.size() - kNamed) + " more.";
    return text;
}

DiskFault::DiskFault(std::size_t bytesLeft, std::string failingName) {
    DiskFaultInForce() = Fault{bytesLeft, std::move(failingName)};
}

DiskFault::~DiskFault() {
    DiskFaultInForce().reset();
}

}  // namespace korva
