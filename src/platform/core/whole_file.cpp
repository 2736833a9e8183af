// WholeFile on POSIX files: an unnamed temporary file in the folder of the file it replaces, or,
// where the file system has none, one of a name of its own beside it; written, then given that
// file's name. Each failing call names its own reason.
#include "whole_file_p.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>

#include "temporary_files_p.h"
#include "translation.h"
#include "whole_file_test_seam_p.h"

namespace {

// As many links as the system itself follows before it calls the path a loop.
constexpr int kMostLinks = 40;
// Tries at a free temporary name; each is one of 62 to the sixth.
constexpr int kMostNames = 100;
constexpr char kNameLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kNameLength = 6;
// A new file gets a document's permissions, less what the user's umask takes away, as any
// program's new file does.
constexpr mode_t kDocumentMode = 0666;

// Set by tests to take the way a file system without unnamed files takes.
std::atomic<bool> unnamedFilesRefused{false};

// The process's umask, read without changing it where the system tells it (Linux's status
// file), since setting it to read it would race with files other threads make meanwhile.
mode_t CurrentUmask() {
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status) != nullptr) {
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        }
        std::fclose(status);
        if (found) {
            return static_cast<mode_t>(mask);
        }
    }
    const mode_t mask = umask(022);
    umask(mask);
    return mask;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Where `path` leads, every symbolic link followed (a relative one from its own folder); a name
// that is not there yet is where the file will be made. False, with errno, for a loop of links
// or a path that cannot be looked at.
bool FollowLinks(const std::string& path, std::string& target) {
    target = path;
    for (int links = 0;; ++links) {
        struct stat info {};
        if (lstat(target.c_str(), &info) != 0) {
            return errno == ENOENT;
        }
        if (!S_ISLNK(info.st_mode)) {
            return true;
        }
        if (links == kMostLinks) {
            errno = ELOOP;
            return false;
        }
        std::string link(PATH_MAX, '\0');
        const ssize_t length = readlink(target.c_str(), link.data(), link.size());
        if (length < 0) {
            return false;
        }
        if (static_cast<std::size_t>(length) == link.size()) {
            errno = ENAMETOOLONG;
            return false;
        }
        link.resize(static_cast<std::size_t>(length));
        target = link.front() == '/' ? link : FolderOf(target) + link;
    }
}

// Why what is there cannot be replaced by a file; nothing for a regular file.
const char* NotAFile(mode_t mode) {
    if (S_ISREG(mode)) {
        return nullptr;
    }
    if (S_ISDIR(mode)) {
        return TRANSLATABLE("WholeFile", "it is a folder, not a regular file");
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return TRANSLATABLE("WholeFile", "it is a device, not a regular file");
    }
    if (S_ISFIFO(mode)) {
        return TRANSLATABLE("WholeFile", "it is a FIFO (a named pipe), not a regular file");
    }
    if (S_ISSOCK(mode)) {
        return TRANSLATABLE("WholeFile", "it is a socket, not a regular file");
    }
    return TRANSLATABLE("WholeFile", "it is not a regular file");
}

// ".NAME.XXXXXX" beside `target`, the X's letters and digits drawn at random.
std::string TemporaryNameBeside(const std::string& target) {
    const std::string folder = FolderOf(target);
    std::string name = folder + "." + target.substr(folder.size()) + ".";
    unsigned char random[kNameLength];
    if (getrandom(random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random)) {
        // Too early in the boot for the system's random numbers: the clock, the process and a
        // count of the names made, stirred by a linear congruential step.
        static std::atomic<std::uint64_t> made{0};
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::uint64_t mixed = static_cast<std::uint64_t>(now.tv_nsec) ^
                              static_cast<std::uint64_t>(now.tv_sec) << 30 ^
                              static_cast<std::uint64_t>(getpid()) << 40 ^ made++;
        for (unsigned char& byte : random) {
            mixed = mixed * 6364136223846793005u + 1442695040888963407u;
            byte = static_cast<unsigned char>(mixed >> 56);
        }
    }
    for (const unsigned char byte : random) {
        name += kNameLetters[byte % (sizeof kNameLetters - 1)];
    }
    return name;
}

// Why no file can be written at `path`, found without writing anything: what is there after
// every link (`target`) is not a regular file, or one this user may not write, or nothing is
// there and the folder takes no new file. Empty otherwise.
std::string RefusalOf(const std::string& path, std::string& target) {
    if (!FollowLinks(path, target)) {
        return std::strerror(errno);
    }
    struct stat info {};
    if (stat(target.c_str(), &info) != 0) {
        if (errno != ENOENT) {
            return std::strerror(errno);
        }
        // A new file: its folder must be there and take it.
        const std::string folder = FolderOf(target);
        if (faccessat(AT_FDCWD, folder.empty() ? "." : folder.c_str(), W_OK | X_OK, AT_EACCESS) !=
            0) {
            return std::strerror(errno);
        }
        return {};
    }
    if (const char* why = NotAFile(info.st_mode)) {
        return Translate("WholeFile", why);
    }
    // A file this user may not write stays as it is, as cp or a shell's redirection leaves it.
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        return std::strerror(errno);
    }
    return {};
}

// What SwapIntoPlace and LinkAndSwap end in, besides 0 (done) and an errno; each fits an exit
// status, since they may run in a child process.
constexpr int kNameTaken = 250;      // the hidden name was there already: another is tried
constexpr int kNotAFileThere = 251;  // what took the name is no file, and is back in its place
constexpr int kStopped = 252;        // the child doing it was stopped by a signal

// Puts the file at `temporary` in place of `target`. At every moment the name holds the whole
// old file or the whole new one, and a failure leaves the old one as it was. Where the system
// can, the two are swapped in one step and the old one, now under the temporary name, goes: a
// rename over the old file would make the file system write the new one out at once (its guard
// for programs that replace files without syncing them), which costs more than drawing the
// whole page. System calls only, so that it may run in a child of vfork.
int SwapIntoPlace(const char* temporary, const char* target) {
#if defined(__linux__) && defined(RENAME_EXCHANGE)
    if (renameat2(AT_FDCWD, temporary, AT_FDCWD, target, RENAME_EXCHANGE) == 0) {
        // Whatever took the name since Open and is not a file goes back where it was.
        struct stat old {};
        if (lstat(temporary, &old) == 0 && !S_ISREG(old.st_mode)) {
            renameat2(AT_FDCWD, temporary, AT_FDCWD, target, RENAME_EXCHANGE);
            return kNotAFileThere;
        }
        unlink(temporary);
        return 0;
    }
    if (errno == ENOENT) {
        // Nothing there to swap with: the name is taken only while it is still free.
        if (renameat2(AT_FDCWD, temporary, AT_FDCWD, target, RENAME_NOREPLACE) == 0) {
            return 0;
        }
        if (errno != EINVAL) {
            return errno;
        }
    }
#endif
    return std::rename(temporary, target) == 0 ? 0 : errno;
}

// Where and how the complete unnamed file takes its name, every text made beforehand.
struct Linking {
    int descriptor;
    const char* self;    // "/proc/self/fd/N" for the descriptor
    const char* name;    // where it is linked: the target itself, or a hidden name beside it
    const char* target;  // null when `name` is the target
};

// Gives the unnamed file its name (which must be free) through /proc, as any user may; without
// /proc, through the descriptor itself, which needs CAP_DAC_READ_SEARCH. Then, for a hidden name,
// swaps it into place. System calls only.
int LinkAndSwap(const Linking& linking) {
    if (linkat(AT_FDCWD, linking.self, AT_FDCWD, linking.name, AT_SYMLINK_FOLLOW) != 0) {
        const int error = errno;
        if (error != ENOENT || access("/proc/self/fd", F_OK) == 0 ||
            linkat(linking.descriptor, "", AT_FDCWD, linking.name, AT_EMPTY_PATH) != 0) {
            return linking.target != nullptr && error == EEXIST ? kNameTaken : error;
        }
    }
    return linking.target == nullptr ? 0 : SwapIntoPlace(linking.name, linking.target);
}

// Keeps this thread, and a child it makes, on the processor it runs on until it goes out of
// scope, then gives back the thread's own set. A vfork child is otherwise started on another
// processor, and both hand-overs (to the child, and back when it ends) wait for a sleeping
// processor to wake: 0.1 to 0.3 ms, more than writing the whole file. Where the set cannot be
// changed, nothing changes.
class OnThisProcessor {
  public:
    OnThisProcessor() {
#if defined(__linux__)
        const int processor = sched_getcpu();
        if (processor >= 0 && sched_getaffinity(0, sizeof Own, &Own) == 0) {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(processor, &one);
            Pinned = sched_setaffinity(0, sizeof one, &one) == 0;
        }
#endif
    }
    ~OnThisProcessor() {
#if defined(__linux__)
        if (Pinned) {
            sched_setaffinity(0, sizeof Own, &Own);
        }
#endif
    }
    OnThisProcessor(const OnThisProcessor&) = delete;
    OnThisProcessor& operator=(const OnThisProcessor&) = delete;

  private:
#if defined(__linux__)
    cpu_set_t Own{};
#endif
    bool Pinned = false;
};

// LinkAndSwap in a child that shares this process's memory while this thread waits (vfork), so
// that a SIGKILL sent to this process cannot stop it between the link and the swap and leave the
// hidden name behind; only a signal that reaches the child too (one sent to the whole process
// group) still can. In this process where no child can be made.
int LinkAndSwapBeyondAKill(const Linking& linking) {
    const OnThisProcessor sameProcessor;
    const pid_t child = vfork();
    if (child == 0) {
        _exit(LinkAndSwap(linking));
    }
    if (child < 0) {
        return LinkAndSwap(linking);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : kStopped;
}

}  // namespace

void RefuseUnnamedFilesForTests(bool refused) {
    unnamedFilesRefused.store(refused);
}

std::string WholeFileRefusal(const std::string& path) {
    std::string target;
    return RefusalOf(path, target);
}

WholeFile::WholeFile(std::string path, WholeFileSync sync) : Path(std::move(path)), Sync(sync) {}

WholeFile::~WholeFile() {
    if (Descriptor >= 0) {
        close(Descriptor);
    }
    if (!Committed && !Temporary.empty()) {
        unlink(Temporary.c_str());
    }
    ForgetTemporaryFile(Mark);
}

bool WholeFile::Fail() {
    return Fail(std::strerror(errno));
}

bool WholeFile::Fail(std::string reason) {
    Failure = std::move(reason);
    return false;
}

bool WholeFile::Open() {
    if (std::string why = RefusalOf(Path, Target); !why.empty()) {
        return Fail(std::move(why));
    }
    bool unsupported = false;
    if (OpenUnnamed(unsupported)) {
        return true;
    }
    return unsupported ? OpenNamed() : Fail();
}

// An unnamed file in the target's folder, of this user's only until it is complete;
// `unsupported` when the file system (or the kernel) has no unnamed files.
bool WholeFile::OpenUnnamed(bool& unsupported) {
    const std::string folder = FolderOf(Target);
    Descriptor = unnamedFilesRefused.load() ? (errno = EOPNOTSUPP, -1)
                                            : open(folder.empty() ? "." : folder.c_str(),
                                                   O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    // An old kernel takes O_TMPFILE for O_DIRECTORY and answers EISDIR, or refuses it as EINVAL.
    unsupported = Descriptor < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL);
    Unnamed = Descriptor >= 0;
    return Unnamed;
}

bool WholeFile::OpenNamed() {
    for (int tries = 0; tries < kMostNames; ++tries) {
        std::string name = TemporaryNameBeside(Target);
        // Kept before the file exists, so that no moment is left where a signal could strand it.
        Mark = KeepTemporaryFile(name);
        Descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (Descriptor >= 0) {
            Temporary = std::move(name);
            return true;
        }
        const int error = errno;
        ForgetTemporaryFile(std::exchange(Mark, -1));
        errno = error;
        if (error != EEXIST) {
            break;
        }
    }
    return Fail();
}

bool WholeFile::Commit(std::string_view bytes) {
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t now = write(Descriptor, bytes.data() + written, bytes.size() - written);
        if (now < 0 && errno == EINTR) {
            continue;
        }
        if (now <= 0) {
            return Fail();
        }
        written += static_cast<std::size_t>(now);
    }
    bool replacing = false;
    if (!KeepOwnerAndMode(replacing)) {
        return false;
    }
    if (Sync == WholeFileSync::ToDisk && fsync(Descriptor) != 0) {
        return Fail();
    }
    if (Unnamed) {
        return LinkInPlace(replacing);
    }
    const int descriptor = std::exchange(Descriptor, -1);
    if (close(descriptor) != 0) {
        return Fail();
    }
    return PutInPlace();
}

// The new file takes the old one's permissions, and its owner and group where this user may give
// them (root may; a member of the group may give the group); else it is this user's, as any file
// this user makes.
bool WholeFile::KeepOwnerAndMode(bool& replacing) {
    struct stat old {};
    replacing = stat(Target.c_str(), &old) == 0;
    if (!replacing) {
        return errno == ENOENT ? fchmod(Descriptor, kDocumentMode & ~CurrentUmask()) == 0 || Fail()
                               : Fail();
    }
    if (const char* why = NotAFile(old.st_mode)) {
        return Fail(Translate("WholeFile", why));
    }
    [[maybe_unused]] const bool ownerKept =
        fchown(Descriptor, old.st_uid, old.st_gid) == 0 ||
        fchown(Descriptor, static_cast<uid_t>(-1), old.st_gid) == 0;
    // After the owner, since a change of owner clears the set-user-ID and set-group-ID bits.
    return fchmod(Descriptor, old.st_mode & 07777) == 0 || Fail();
}

// The complete unnamed file takes the target's name. Where that name is free it is linked in
// straight away, so no other name ever appears, and the link fails rather than replace what took
// the name meanwhile. Else it is linked under a hidden name of its own and swapped in, by a child
// process that a SIGKILL of this one does not stop.
bool WholeFile::LinkInPlace(bool replacing) {
    const std::string self = "/proc/self/fd/" + std::to_string(Descriptor);
    int outcome = kNameTaken;
    if (!replacing) {
        outcome = LinkAndSwap({Descriptor, self.c_str(), Target.c_str(), nullptr});
        outcome = outcome == EEXIST ? kNameTaken : outcome;
    }
    for (int tries = 0; outcome == kNameTaken && tries < kMostNames; ++tries) {
        ForgetTemporaryFile(std::exchange(Mark, -1));
        Temporary = TemporaryNameBeside(Target);
        // Kept before the name exists: a signal the program handles takes it along.
        Mark = KeepTemporaryFile(Temporary);
        outcome =
            LinkAndSwapBeyondAKill({Descriptor, self.c_str(), Temporary.c_str(), Target.c_str()});
        // A name this file did not get is another's, and not for the destructor to remove.
        if (outcome != 0 && !HoldsThisFile(Temporary)) {
            Temporary.clear();
        }
    }
    return Finish(outcome);
}

// Whether `name` is the file open as Descriptor.
bool WholeFile::HoldsThisFile(const std::string& name) const {
    struct stat there {};
    struct stat open {};
    return lstat(name.c_str(), &there) == 0 && fstat(Descriptor, &open) == 0 &&
           there.st_dev == open.st_dev && there.st_ino == open.st_ino;
}

bool WholeFile::PutInPlace() {
    return Finish(SwapIntoPlace(Temporary.c_str(), Target.c_str()));
}

// What an outcome of SwapIntoPlace or LinkAndSwap means for the file.
bool WholeFile::Finish(int outcome) {
    if (Descriptor >= 0) {
        // An unnamed file's, once linked or not: a file system that has unnamed files is a local
        // one, which reports at close nothing it did not report at write.
        close(std::exchange(Descriptor, -1));
    }
    if (outcome == 0) {
        Committed = true;
        return true;
    }
    if (outcome == kNotAFileThere) {
        struct stat there {};
        const char* why = lstat(Target.c_str(), &there) == 0 ? NotAFile(there.st_mode) : nullptr;
        return Fail(Translate("WholeFile", why != nullptr ? why : NotAFile(0)));
    }
    return Fail(std::strerror(outcome == kNameTaken ? EEXIST
                              : outcome == kStopped ? EINTR
                                                    : outcome));
}
