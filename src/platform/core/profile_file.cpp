// ReadProfileFile on POSIX files: opened without blocking (a FIFO's open would wait for a
// writer), then read to its end, every wait for more data within one deadline for the whole.
#include "profile_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>

namespace {

// Closes the descriptor however the read ends.
class Descriptor {
  public:
    explicit Descriptor(int descriptor) : Number(descriptor) {}
    ~Descriptor() {
        if (Number >= 0) {
            close(Number);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return Number; }

  private:
    int Number;
};

// `text` in the user's language with `fill` for its %1.
std::string Filled(const char* text, const std::string& fill) {
    return QCoreApplication::translate("Profile", text)
        .arg(QString::fromStdString(fill))
        .toStdString();
}

ProfileSnapshot Unreadable(std::string reason) {
    return {ProfileFileState::Unreadable, {}, std::move(reason)};
}

std::string SizeText(std::size_t bytes) {
    constexpr std::size_t kMegabyte = std::size_t{1} << 20;
    return bytes % kMegabyte == 0
               ? std::to_string(bytes / kMegabyte) + " MB"
               : Filled(QT_TRANSLATE_NOOP("Profile", "%1 bytes"), std::to_string(bytes));
}

ProfileSnapshot TooLarge(const ProfileReadBounds& bounds) {
    return Unreadable(
        Filled(QT_TRANSLATE_NOOP("Profile", "Larger than %1, the most a settings file may hold"),
               SizeText(bounds.largest)));
}

// "10 seconds", or "200 milliseconds" for a bound that is not whole seconds.
std::string DurationText(int ms) {
    return ms % 1000 == 0
               ? Filled(QT_TRANSLATE_NOOP("Profile", "%1 seconds"), std::to_string(ms / 1000))
               : Filled(QT_TRANSLATE_NOOP("Profile", "%1 milliseconds"), std::to_string(ms));
}

// The read's time is up: nothing came at all, or only the start of the file.
ProfileSnapshot NotWholeInTime(const ProfileReadBounds& bounds, bool anythingCame) {
    const std::string bound = DurationText(bounds.readMilliseconds);
    return Unreadable(
        anythingCame
            ? Filled(QT_TRANSLATE_NOOP("Profile", "The file did not arrive whole within %1"), bound)
            : Filled(QT_TRANSLATE_NOOP("Profile",
                                       "Neither data nor the end of the file came within %1"),
                     bound));
}

// Waits until the descriptor has data or its end, at most until `deadline`; false on timeout.
bool WaitForData(int descriptor, std::chrono::steady_clock::time_point deadline) {
    using namespace std::chrono;
    for (;;) {
        const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
        if (left <= 0) {
            return false;
        }
        pollfd watch{descriptor, POLLIN, 0};
        const int ready = poll(&watch, 1, static_cast<int>(left));
        if (ready > 0) {
            return true;
        }
        if (ready < 0 && errno != EINTR) {
            // No way to wait: the read that follows says why, or finds the data.
            return true;
        }
    }
}

}  // namespace

ProfileSnapshot ReadProfileFile(const std::string& fileName, const ProfileReadBounds& bounds) {
    if (fileName.empty()) {
        return {};
    }
    const Descriptor file(open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return {};
        }
        return Unreadable(std::strerror(errno));
    }
    struct stat info {};
    if (fstat(file.Get(), &info) != 0) {
        return Unreadable(std::strerror(errno));
    }
    if (S_ISDIR(info.st_mode)) {
        return Unreadable(std::strerror(EISDIR));
    }
    const bool regular = S_ISREG(info.st_mode);
    if (regular && static_cast<std::uintmax_t>(info.st_size) > bounds.largest) {
        return TooLarge(bounds);
    }

    // A regular file is read in one piece of its size (and one more read to see its end); a
    // pipe or device in pieces as they come. A small file's piece is small too: each page of a
    // piece is cleared before the read, and the few lines of a short file would otherwise pay
    // for 64 KB (a file that says it is empty, as those under /proc do, is read a page at a time).
    constexpr std::size_t kPiece = 64 * 1024;
    constexpr std::size_t kSmallestPiece = 4 * 1024;
    const std::size_t piece =
        regular ? std::max(kSmallestPiece, static_cast<std::size_t>(info.st_size) + 1) : kPiece;
    // One deadline for the whole file, not one for each wait: a writer that sends a line every
    // few seconds would otherwise keep the read going for ever.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(bounds.readMilliseconds);
    std::string text;
    for (;;) {
        if (!regular && !WaitForData(file.Get(), deadline)) {
            return NotWholeInTime(bounds, !text.empty());
        }
        // One byte past the bound tells a file that is too large.
        const std::size_t want = std::min(piece, bounds.largest + 1 - text.size());
        const std::size_t used = text.size();
        text.resize(used + want);
        const ssize_t got = read(file.Get(), text.data() + used, want);
        text.resize(used + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN) {
                continue;
            }
            return Unreadable(std::strerror(errno));
        }
        if (got == 0) {
            break;
        }
        if (text.size() > bounds.largest) {
            return TooLarge(bounds);
        }
    }
    return {ProfileFileState::Read, std::move(text), {}};
}

bool ProfileFileMayWait(const std::string& fileName) {
    struct stat info {};
    return !fileName.empty() && stat(fileName.c_str(), &info) == 0 && !S_ISREG(info.st_mode) &&
           !S_ISDIR(info.st_mode);
}
