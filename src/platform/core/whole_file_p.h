// A file written whole or not at all: its bytes go to a temporary file beside it, which takes the
// file's name only once every byte is written, so a full disk or a failed write leaves neither a
// partial file nor an empty one, and an old file of that name keeps its content.
//
// Where the file system has unnamed files (Linux's O_TMPFILE: ext4, XFS, Btrfs, tmpfs), the
// temporary file has no name while it is written, so a kill of any signal, SIGKILL too, takes it
// along; once complete it is linked in under the file's own name when that name is free, else
// under a hidden name that a child process swaps into place at once, which a kill of the program
// does not stop (a kill of its whole process group in that instant can leave the hidden name).
//
// Only a regular file is ever replaced: a folder, a device, a FIFO or a socket of that name is
// refused and left as it was. A symbolic link is followed, as a shell's redirection follows it,
// and the file it points to is replaced (or made, when it does not exist yet), keeping its mode
// and, where this user may give them, its owner and group. Elsewhere the temporary file is a
// hidden ".NAME.XXXXXX" beside that file from the start, which goes when the program is stopped
// by a signal it can handle; a SIGKILL may leave one, under a name no later run takes.
#pragma once

#include <string>
#include <string_view>

// Why a WholeFile for `path` would be refused before anything is written, for a check ahead of
// time: what is there, after every link, is a folder, a device, a FIFO or a socket, the links
// loop, the file is not this user's to write, or there is none and its folder is missing or
// closed to this user. Empty when nothing there stands in the way.
std::string WholeFileRefusal(const std::string& path);

// Whether Commit waits until the bytes are on the disk before the file takes its name: a
// settings file is small and must survive a power cut; a page file can be drawn again.
enum class WholeFileSync { Cached, ToDisk };

class WholeFile {
  public:
    explicit WholeFile(std::string path, WholeFileSync sync = WholeFileSync::Cached);
    ~WholeFile();  // a file never committed leaves nothing behind
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Makes the temporary file; false, with Error() saying why, when the name is not a file's
    // or its folder takes none.
    bool Open();
    // Writes all of `bytes` and puts the file in place; false, with Error(), when any step fails.
    bool Commit(std::string_view bytes);
    const std::string& Error() const { return Failure; }

  private:
    bool Fail();
    bool Fail(std::string reason);
    bool OpenUnnamed(bool& unsupported);
    bool OpenNamed();
    bool KeepOwnerAndMode(bool& replacing);
    bool LinkInPlace(bool replacing);
    bool PutInPlace();
    bool Finish(int outcome);
    bool HoldsThisFile(const std::string& name) const;

    std::string Path;
    WholeFileSync Sync;
    std::string Target;  // Path with its symbolic links followed
    std::string Temporary;
    int Mark = -1;  // the temporary file's, for the signal handler
    int Descriptor = -1;
    bool Unnamed = false;  // Descriptor is an O_TMPFILE file, with no name until LinkInPlace
    bool Committed = false;
    std::string Failure;
};
