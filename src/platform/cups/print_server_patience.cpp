// The print server's bound, kept by the programs and read by the print-system module at every
// wait.
#include "print_server_patience.h"

#include <atomic>

namespace {

constexpr std::chrono::milliseconds kDefaultPatience{10000};

std::atomic<long long> Patience{kDefaultPatience.count()};

}  // namespace

std::chrono::milliseconds PrintServerPatience() {
    return std::chrono::milliseconds(Patience.load());
}

void SetPrintServerPatience(std::chrono::milliseconds patience) {
    Patience = patience.count();
}
