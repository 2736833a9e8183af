// What a page file may be asked to go to besides a plain new name: folders, devices, FIFOs,
// sockets, symbolic links of every sort, files that are not the user's to write. Each case makes
// its output in an empty folder and says what must become of it; a snapshot of the folder
// before and after shows that nothing else moved.
#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct OutputCase {
    std::string name;
    // Makes the output in `folder` (ending in '/') and returns the name to give the program,
    // relative to the folder; nothing when this user may not make it (a device needs root).
    std::function<std::optional<std::string>(const std::string& folder)> make;
    std::string reason;   // why the output is refused; empty when the file is written
    std::string written;  // where the file lands then, relative to the folder
};

// A case is named by its name in a test's output.
inline void PrintTo(const OutputCase& output, std::ostream* out) {
    *out << output.name;
}

// The case's name as a test's name: letters and digits, the rest '_'.
std::string OutputCaseName(const OutputCase& output);

// Every case, for the user running the tests (a read-only file is written by root only).
std::vector<OutputCase> OutputCases();

// One entry below a folder as lstat sees it, with a file's bytes and a link's target.
struct FolderEntry {
    mode_t type = 0;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    ino_t inode = 0;
    std::string content;
    bool operator==(const FolderEntry&) const = default;
};
using FolderSnapshot = std::map<std::string, FolderEntry>;  // by path below the folder

// Everything below `folder`, hidden entries included, by path relative to it.
FolderSnapshot SnapshotOf(const std::string& folder);

// Checks, with gtest's EXPECTs, that `after` is `before` but for `written` (if not empty): a new
// regular file that begins with `start`, with the mode, owner and group of the file it replaced
// (0644 and this user's for a new one).
void ExpectOnlyWritten(const FolderSnapshot& before, const FolderSnapshot& after,
                       const std::string& written, const std::string& start);
