// WholeFile on POSIX files: mkstemp in the same folder, written, then given the file's name.
// Each failing call names its own reason.
#include "whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

WholeFile::WholeFile(std::string path) : Path(std::move(path)) {}

WholeFile::~WholeFile() {
    if (Descriptor >= 0) {
        close(Descriptor);
    }
    if (!Committed && !Temporary.empty()) {
        unlink(Temporary.c_str());
    }
}

bool WholeFile::Fail() {
    Failure = std::strerror(errno);
    return false;
}

bool WholeFile::Open() {
    const std::size_t slash = Path.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : Path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? Path : Path.substr(slash + 1);
    std::string pattern = folder + "." + name + ".XXXXXX";
    Descriptor = mkstemp(pattern.data());
    if (Descriptor < 0) {
        return Fail();
    }
    Temporary = pattern;
    return true;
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
    // The file keeps the permissions of the one it replaces; a new one gets a document's.
    struct stat old {};
    const mode_t mode = stat(Path.c_str(), &old) == 0 ? old.st_mode & 07777 : 0644;
    if (fchmod(Descriptor, mode) != 0) {
        return Fail();
    }
    const int descriptor = std::exchange(Descriptor, -1);
    if (close(descriptor) != 0) {
        return Fail();
    }
    // At every moment the name holds the whole old file or the whole new one, and a failure
    // leaves the old one as it was. Where the system can, the two are swapped in one step and
    // the old one, now under the temporary name, goes: a rename over the old file would make the
    // file system write the new one out at once (its guard for programs that replace files
    // without syncing them), which costs more than drawing the whole page.
#if defined(__linux__) && defined(RENAME_EXCHANGE)
    if (renameat2(AT_FDCWD, Temporary.c_str(), AT_FDCWD, Path.c_str(), RENAME_EXCHANGE) == 0) {
        unlink(Temporary.c_str());
        Committed = true;
        return true;
    }
#endif
    if (std::rename(Temporary.c_str(), Path.c_str()) != 0) {
        return Fail();
    }
    Committed = true;
    return true;
}
