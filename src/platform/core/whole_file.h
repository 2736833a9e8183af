// A file written whole or not at all: its bytes go to a temporary file beside it, which takes the
// file's name only once every byte is written, so a full disk or a failed write leaves neither a
// partial file nor an empty one, and an old file of that name keeps its content.
//
// Only a regular file is ever replaced: a folder, a device, a FIFO or a socket of that name is
// refused and left as it was. A symbolic link is followed, as a shell's redirection follows it,
// and the file it points to is replaced (or made, when it does not exist yet), keeping its mode
// and, where this user may give them, its owner and group. The temporary file, a hidden
// ".NAME.XXXXXX" beside that file, goes when the program is stopped by a signal it can handle;
// a SIGKILL may leave one, under a name no later run takes.
#pragma once

#include <string>
#include <string_view>

// Why a WholeFile for `path` would be refused before anything is written, for a check ahead of
// time: what is there, after every link, is a folder, a device, a FIFO or a socket, the links
// loop, the file is not this user's to write, or there is none and its folder is missing or
// closed to this user. Empty when nothing there stands in the way.
std::string WholeFileRefusal(const std::string& path);

class WholeFile {
  public:
    explicit WholeFile(std::string path);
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
    bool KeepOwnerAndMode();
    bool PutInPlace();

    std::string Path;
    std::string Target;  // Path with its symbolic links followed
    std::string Temporary;
    int Mark = -1;  // the temporary file's, for the signal handler
    int Descriptor = -1;
    bool Committed = false;
    std::string Failure;
};
