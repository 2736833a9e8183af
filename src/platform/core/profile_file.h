// Reading a profile file once, whole, into memory, whatever kind of file it is: a regular file,
// a pipe, a terminal or a device. Bounds keep a file that never ends, or a pipe nobody writes
// to, from holding the program for ever.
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

// The most a settings file may hold, and the longest wait for the next data (or the end) of a
// file that is not a regular one: a FIFO with no writer, a terminal nobody types at.
inline constexpr std::size_t kLargestProfileFile = std::size_t{16} << 20;
inline constexpr int kLongestProfileWait = 10000;  // milliseconds

struct ProfileReadBounds {
    std::size_t largest = kLargestProfileFile;
    int waitMilliseconds = kLongestProfileWait;
};

// Reads `fileName` once. A folder, a file the system will not open, one larger than the bound
// (/dev/zero reaches it) and one that gives neither data nor its end for the whole wait are
// unreadable. An empty name, or a path with nothing at its end, is missing.
ProfileSnapshot ReadProfileFile(const std::string& fileName, const ProfileReadBounds& bounds = {});
