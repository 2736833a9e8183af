// The temporary files a program has open, removed when a signal ends it: SIGHUP, SIGINT, SIGPIPE
// or SIGTERM, each of which still ends the program as it would have, with the signal's status.
// Only SIGKILL (and a crash) can leave one behind.
#pragma once

#include <string>

// Marks `path` to be removed if a signal ends the program before ForgetTemporaryFile; the first
// call sets up the signal handlers (a signal the program ignores, or handles itself, keeps its
// action). Returns the mark for ForgetTemporaryFile, or -1 when no more names can be kept.
int KeepTemporaryFile(const std::string& path);

// Takes back the mark of KeepTemporaryFile; -1 does nothing.
void ForgetTemporaryFile(int mark);
