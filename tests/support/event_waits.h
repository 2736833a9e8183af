// How long a test waits for an event before it takes it as never coming. These bounds only keep
// a hung test from running for ever: nothing is measured against them, and a wait ends as soon
// as its event comes, so they cost nothing in a normal run. They are generous because a loaded
// machine, or the sanitizers (several times slower), can hold an event back for seconds.
#pragma once

// An event inside the test's own process: a dialog shown, a paint, a window made active.
inline constexpr int kEventWait = 30000;  // milliseconds
// An event of another process: a child that ends, a print server that answers or finishes a
// job, a log line written.
inline constexpr int kProcessWait = 60000;  // milliseconds
