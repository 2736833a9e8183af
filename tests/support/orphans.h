// Waiting for what a killed child left running: the writer of a file swaps it into place in a
// child process of its own, which a kill of the writer does not stop, and which ends a moment
// after the writer.
#pragma once

#include <sys/prctl.h>
#include <sys/wait.h>

#include <cerrno>

// Makes this process the parent of its descendants' orphans, so that it can wait for them.
inline void AdoptOrphans() {
    prctl(PR_SET_CHILD_SUBREAPER, 1);
}

// Waits until every child of this process, adopted orphans too, has ended.
inline void WaitForEveryChild() {
    int status = 0;
    while (waitpid(-1, &status, 0) > 0 || errno == EINTR) {
    }
}
