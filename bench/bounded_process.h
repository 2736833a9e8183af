// Runs a program as a shell would and waits for it, at most a bound: a program that takes longer
// is killed and its run fails with a message, so a hung program never hangs the benchmark.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "interleaved_rounds.h"

extern char** environ;

// No program may take longer than this; one that does is killed and the run fails.
constexpr int kLongestRunSeconds = 30;

// Call first in main: SIGCHLD is kept blocked in this process (not in the programs it starts), so
// its arrival ends a bounded wait at once.
inline void BlockChildSignal() {
    sigset_t childEnded;
    sigemptyset(&childEnded);
    sigaddset(&childEnded, SIGCHLD);
    sigprocmask(SIG_BLOCK, &childEnded, nullptr);
}

// Runs `arguments` to its end: its wall time and peak resident memory, or a failed outcome when
// it could not start, did not exit with 0 or ran longer than kLongestRunSeconds.
inline RunOutcome RunToEnd(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    sigset_t childEnded;
    sigemptyset(&childEnded);
    sigaddset(&childEnded, SIGCHLD);
    RunOutcome outcome;
    const auto start = std::chrono::steady_clock::now();
    // Forked, not spawned: a spawned program shares this process's memory until exec, and the
    // system then counts this process's peak as the program's.
    const pid_t child = fork();
    if (child == 0) {
        sigprocmask(SIG_UNBLOCK, &childEnded, nullptr);
        execve(argv[0], argv.data(), environ);
        _exit(127);
    }
    if (child < 0) {
        std::fprintf(stderr, "%s could not be started\n", arguments.front().c_str());
        return outcome;
    }
    // A SIGCHLD may come from another child of this process: the wait goes on until this one
    // has ended or the bound has passed.
    const auto deadline = start + std::chrono::seconds(kLongestRunSeconds);
    bool killed = false;
    for (;;) {
        siginfo_t ended{};
        if (waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            ended.si_pid == child) {
            break;
        }
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::nanoseconds(0)) {
            kill(child, SIGKILL);
            killed = true;
            break;
        }
        const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
        const timespec wait{static_cast<time_t>(nanoseconds / 1000000000),
                            static_cast<long>(nanoseconds % 1000000000)};
        sigtimedwait(&childEnded, nullptr, &wait);
    }
    int status = 0;
    rusage usage{};
    const bool waited = wait4(child, &status, 0, &usage) == child;
    const auto end = std::chrono::steady_clock::now();
    if (!waited || killed || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed%s\n", arguments.front().c_str(),
                     killed ? " (killed: it ran longer than the bound)" : "");
        return outcome;
    }
    outcome.seconds = std::chrono::duration<double>(end - start).count();
    outcome.peakKilobytes = usage.ru_maxrss;
    // A program's peak that is no larger than this process's may be this process's own.
    rusage own{};
    getrusage(RUSAGE_SELF, &own);
    if (outcome.peakKilobytes <= own.ru_maxrss) {
        std::fprintf(stderr,
                     "%s: its peak memory is not told apart from this harness's (%ld KiB)\n",
                     arguments.front().c_str(), own.ru_maxrss);
    }
    return outcome;
}
