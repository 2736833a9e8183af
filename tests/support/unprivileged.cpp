/*
 * Forks a child that gives up root, runs the body and sends its text back through a pipe, while
 * the parent reads to the end and then reaps it. Only the text comes back: what the body changes
 * in memory stays in the child.
 */
#include "unprivileged.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {

constexpr uid_t kNobody = 65534;

bool DropPrivileges() {
    if (geteuid() != 0) {
        return true;
    }
    // The groups go first, since changing them needs the root rights that setuid gives up.
    return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

}  // namespace

std::optional<std::string> RunUnprivileged(const std::function<std::string()>& body) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return std::nullopt;
    }
    // Pending stdio output would otherwise be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        close(pipeEnds[0]);
        if (!DropPrivileges()) {
            _exit(2);
        }
        const std::string result = body();
        const bool written =
            write(pipeEnds[1], result.data(), result.size()) == static_cast<ssize_t>(result.size());
        _exit(written ? 0 : 3);
    }
    // While the parent held this end open, its read would never see the end of the text.
    close(pipeEnds[1]);
    std::string result;
    char buffer[4096];
    ssize_t length = 0;
    while ((length = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
        result.append(buffer, static_cast<std::size_t>(length));
    }
    close(pipeEnds[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return result;
}

void OpenToEveryone(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) {
        chmod(path.c_str(), (info.st_mode & 07777) | 0555);
    }
}
