// FifoFeed on POSIX FIFOs: a writing end opened without blocking finds out whether a reader is
// there (ENXIO when none is), so nothing here can hang on a reader that never comes.
#include "support/fifo_feed.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {

constexpr auto kNextLook = std::chrono::milliseconds(20);
constexpr auto kLongestWaitForReader = std::chrono::minutes(1);

// The writing end, once a reader has the FIFO open; -1 when `stop` said so first or none came
// within the wait.
int OpenOnceRead(const std::string& path, const std::atomic<bool>& stop) {
    const auto giveUp = std::chrono::steady_clock::now() + kLongestWaitForReader;
    while (!stop && std::chrono::steady_clock::now() < giveUp) {
        const int end = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (end >= 0 || errno != ENXIO) {
            return end;
        }
        std::this_thread::sleep_for(kNextLook);
    }
    return -1;
}

bool WriteAll(int end, std::string_view text) {
    while (!text.empty()) {
        const ssize_t now = write(end, text.data(), text.size());
        if (now < 0 && (errno == EAGAIN || errno == EINTR)) {
            std::this_thread::sleep_for(kNextLook);
            continue;
        }
        if (now <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(now));
    }
    return true;
}

// While it lives, a write on this thread after the reader has gone fails with EPIPE instead of
// stopping the test process; the thread's mask is given back after, since the programs a test
// starts inherit it.
class BrokenPipesFail {
  public:
    BrokenPipesFail() {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, &Before);
    }
    ~BrokenPipesFail() {
        // A SIGPIPE of this thread's writes, still pending, is taken before the mask goes back.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        const timespec none{};
        while (sigtimedwait(&pipe, nullptr, &none) == SIGPIPE) {
        }
        pthread_sigmask(SIG_SETMASK, &Before, nullptr);
    }
    BrokenPipesFail(const BrokenPipesFail&) = delete;
    BrokenPipesFail& operator=(const BrokenPipesFail&) = delete;

  private:
    sigset_t Before{};
};

}  // namespace

FifoFeed::FifoFeed(std::string path) : Path(std::move(path)) {
    IsMade = mkfifo(Path.c_str(), 0600) == 0;
}

FifoFeed::~FifoFeed() {
    Stop = true;
    if (Writer.joinable()) {
        Writer.join();
    }
    if (IsMade) {
        unlink(Path.c_str());
    }
}

bool FifoFeed::HasReader() const {
    const int end = open(Path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (end < 0) {
        return false;
    }
    close(end);
    return true;
}

bool FifoFeed::WriteWholeAndClose(std::string_view text) {
    const BrokenPipesFail broken;
    const int end = OpenOnceRead(Path, Stop);
    if (end < 0) {
        return false;
    }
    const bool written = WriteAll(end, text);
    close(end);
    return written;
}

void FifoFeed::KeepSending(std::string line, std::chrono::milliseconds pause) {
    Writer = std::thread([this, line = std::move(line), pause] {
        const BrokenPipesFail broken;
        const int end = OpenOnceRead(Path, Stop);
        if (end < 0) {
            return;
        }
        Writing = true;
        while (!Stop && WriteAll(end, line)) {
            for (auto slept = std::chrono::milliseconds(0); !Stop && slept < pause;
                 slept += kNextLook) {
                std::this_thread::sleep_for(kNextLook);
            }
        }
        Writing = false;
        close(end);
    });
}
