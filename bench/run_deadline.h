// A bound on a wait that cannot be bounded from inside, such as a print job handed to a queue:
// when the bound passes before the wait is over, the run fails with a message and the process
// ends (its print server, started with a parent-death signal, ends with it), never a hang.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class RunDeadline {
  public:
    // Waits of up to `bound`, each named by what it waits for.
    explicit RunDeadline(std::chrono::seconds bound) : Bound(bound), Watcher([this] { Watch(); }) {}
    ~RunDeadline() {
        {
            const std::lock_guard<std::mutex> lock(Guard);
            Ending = true;
        }
        Changed.notify_all();
        Watcher.join();
    }
    RunDeadline(const RunDeadline&) = delete;
    RunDeadline& operator=(const RunDeadline&) = delete;

    // Runs `wait` within the bound.
    template <typename Wait>
    auto Within(const char* what, Wait wait) {
        Arm(what);
        struct Disarm {
            RunDeadline& deadline;
            ~Disarm() { deadline.Arm(nullptr); }
        } disarm{*this};
        return wait();
    }

  private:
    void Arm(const char* what) {
        {
            const std::lock_guard<std::mutex> lock(Guard);
            Waiting = what;
            Due = std::chrono::steady_clock::now() + Bound;
        }
        Changed.notify_all();
    }

    void Watch() {
        std::unique_lock<std::mutex> lock(Guard);
        while (!Ending) {
            if (Waiting == nullptr) {
                Changed.wait(lock);
            } else if (Changed.wait_until(lock, Due) == std::cv_status::timeout &&
                       Waiting != nullptr && std::chrono::steady_clock::now() >= Due) {
                std::fprintf(stderr, "%s took longer than %lld s: the run fails\n", Waiting,
                             static_cast<long long>(Bound.count()));
                std::fflush(stderr);
                std::_Exit(1);
            }
        }
    }

    const std::chrono::seconds Bound;
    std::mutex Guard;
    std::condition_variable Changed;
    const char* Waiting = nullptr;
    std::chrono::steady_clock::time_point Due;
    bool Ending = false;
    std::thread Watcher;  // last, so that it starts after the rest is made
};
