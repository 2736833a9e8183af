// What the bare programs write, said once: the page korvel-export's benchmarks time, twelve
// staves of the default design (60 lines) on an A4 sheet, and a file written as Korvel writes one
// (a temporary file beside it, written whole, then swapped into the file's place), so every program
// pays the same for its file.
#pragma once

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace bare {

constexpr double kSheetWidth = 210.0;  // millimetres
constexpr double kSheetHeight = 297.0;
constexpr double kLineStart = 25.4;
constexpr double kLineEnd = 184.6;
constexpr double kLineWidth = 0.15;
constexpr const char* kTitle = "Korvel manuscript paper";
constexpr int kStaves = 12;

// Calls `line(y)` with the place of each line, in millimetres from the top edge: where the default
// design puts them, five lines 2 mm apart, a stave every 20 mm from the top margin.
template <typename Line>
void ForEachLine(Line line) {
    for (int stave = 0; stave < kStaves; ++stave) {
        for (int row = 0; row < 5; ++row) {
            line(25.4 + 20.0 * stave + 2.0 * row);
        }
    }
}

// A name beside `path` that no file has yet, for the file that will take its place. The file is
// made by whoever writes it, as a new file: opening an existing file for writing empties it,
// which would make the file system write the new contents out at once when it is closed.
inline std::string FreeNameBeside(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t cut = slash == std::string::npos ? 0 : slash + 1;
    const std::string stem =
        path.substr(0, cut) + "." + path.substr(cut) + "." + std::to_string(getpid()) + ".";
    static unsigned made = 0;
    for (;;) {
        std::string name = stem + std::to_string(made++);
        if (access(name.c_str(), F_OK) != 0) {
            return name;
        }
    }
}

// Puts the written `temporary` in the place of `path`, with the old file's permissions: swapped
// with the old file in one step, which then goes (a rename over it would make the file system
// write the new one out at once), or renamed where nothing is there yet. False when any step
// fails, the temporary file then gone.
inline bool PutInPlace(const std::string& temporary, const std::string& path) {
    struct stat old {};
    bool ok =
        chmod(temporary.c_str(), stat(path.c_str(), &old) == 0 ? old.st_mode & 07777 : 0644) == 0;
    if (ok &&
        renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) {
        return unlink(temporary.c_str()) == 0;
    }
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        unlink(temporary.c_str());
    }
    return ok;
}

// Writes `bytes` to `path` whole; false when any step fails.
inline bool WriteWhole(const std::string& path, std::string_view bytes) {
    const std::string temporary = FreeNameBeside(path);
    const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return false;
    }
    bool ok = true;
    for (std::size_t written = 0; ok && written < bytes.size();) {
        const ssize_t now = write(descriptor, bytes.data() + written, bytes.size() - written);
        ok = now > 0;
        written += ok ? static_cast<std::size_t>(now) : 0;
    }
    ok = close(descriptor) == 0 && ok;
    if (!ok) {
        unlink(temporary.c_str());
        return false;
    }
    return PutInPlace(temporary, path);
}

}  // namespace bare
