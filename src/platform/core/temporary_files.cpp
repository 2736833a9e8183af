// The names are kept in fixed slots that a signal handler reads without taking a lock or
// allocating: unlink, sigaction and raise are all it calls, and each is async-signal-safe.
#include "temporary_files_p.h"

#include <unistd.h>
#include <climits>
#include <csignal>
#include <cstring>

#include <array>
#include <atomic>
#include <cerrno>
#include <mutex>

namespace {

// One slot a file being written at once; a program writes one or two.
constexpr std::size_t kSlots = 32;
constexpr int kSignals[] = {SIGHUP, SIGINT, SIGPIPE, SIGTERM};

enum SlotState : int { kFree, kFilling, kKept };

struct Slot {
    std::atomic<int> state{kFree};
    char path[PATH_MAX]{};
};

// Zero before the program starts, with no code run to make it so: 32 slots of a page each, set
// one by one at start-up, would cost a page fault each.
constinit std::array<Slot, kSlots> slots{};
static_assert(std::atomic<int>::is_always_lock_free, "the handler must not wait for a lock");

extern "C" void RemoveTemporaryFilesAndStop(int signal) {
    const int savedErrno = errno;
    for (Slot& slot : slots) {
        if (slot.state.load(std::memory_order_acquire) == kKept) {
            unlink(slot.path);
        }
    }
    // SA_RESETHAND has put the default action back; the signal, blocked while this runs, is
    // taken with it once the handler returns, so the program ends as the signal would end it.
    raise(signal);
    errno = savedErrno;
}

void HandleSignals() {
    for (const int signal : kSignals) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL ||
            (current.sa_flags & SA_SIGINFO) != 0) {
            continue;  // ignored, as under nohup, or the program's own
        }
        struct sigaction removing {};
        removing.sa_handler = RemoveTemporaryFilesAndStop;
        sigemptyset(&removing.sa_mask);
        for (const int other : kSignals) {
            sigaddset(&removing.sa_mask, other);
        }
        removing.sa_flags = SA_RESETHAND;
        sigaction(signal, &removing, nullptr);
    }
}

}  // namespace

int KeepTemporaryFile(const std::string& path) {
    static std::once_flag handlersSet;
    std::call_once(handlersSet, HandleSignals);
    if (path.size() >= PATH_MAX) {
        return -1;
    }
    for (std::size_t at = 0; at < slots.size(); ++at) {
        int expected = kFree;
        if (slots[at].state.compare_exchange_strong(expected, kFilling)) {
            std::memcpy(slots[at].path, path.c_str(), path.size() + 1);
            slots[at].state.store(kKept, std::memory_order_release);
            return static_cast<int>(at);
        }
    }
    return -1;
}

void ForgetTemporaryFile(int mark) {
    if (mark >= 0 && static_cast<std::size_t>(mark) < slots.size()) {
        slots[static_cast<std::size_t>(mark)].state.store(kFree, std::memory_order_release);
    }
}
