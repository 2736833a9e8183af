// Reading a profile file once, whole, into memory, whatever kind of file it is: a regular file,
// a pipe, a terminal or a device. Bounds keep a file that never ends, a pipe nobody writes to,
// or one whose writer sends a line now and then and never finishes, from holding the program for
// ever.
#pragma once

#include <cstddef>
#include <string>

enum class ProfileFileState {
    Read,        // the whole file is in the text
    Missing,     // there is no file of that name: it reads as empty
    Unreadable,  // there is one, but it could not be read whole; the reason says why
};

struct ProfileSnapshot {
    ProfileFileState state = ProfileFileState::Missing;
    std::string text;
    std::string reason;  // in the system's words, when unreadable
};

// The most a settings file may hold, and the longest a file that is not a regular one may take
// to come whole, from its opening to its end: a FIFO with no writer, a terminal nobody types at,
// a writer that keeps the file coming a line at a time all end the read there.
inline constexpr std::size_t kLargestProfileFile = std::size_t{16} << 20;
inline constexpr int kLongestProfileRead = 10000;  // milliseconds

struct ProfileReadBounds {
    std::size_t largest = kLargestProfileFile;
    int readMilliseconds = kLongestProfileRead;
};

// Reads `fileName` once. A folder, a file the system will not open, one larger than the bound
// (/dev/zero reaches it) and one whose end has not come when the read's time is up are
// unreadable. An empty name, or a path with nothing at its end, is missing.
ProfileSnapshot ReadProfileFile(const std::string& fileName, const ProfileReadBounds& bounds = {});

// Whether reading `fileName` may wait on something other than the disk, up to the read's bound:
// there is a file of that name, after every link, and it is neither a regular file nor a folder
// (a FIFO, a device, a socket). Looked at without opening it, so it never waits itself.
bool ProfileFileMayWait(const std::string& fileName);
