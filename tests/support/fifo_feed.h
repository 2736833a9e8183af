// A FIFO at a path, written from the test: all at once when the test says so, or a line at a
// time on a thread of its own that never finishes the file, as a slow writer would.
#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>

class FifoFeed {
  public:
    // Makes the FIFO at `path`; Made() says whether that worked.
    explicit FifoFeed(std::string path);
    // Stops the writer and takes the FIFO away.
    ~FifoFeed();
    FifoFeed(const FifoFeed&) = delete;
    FifoFeed& operator=(const FifoFeed&) = delete;

    bool Made() const { return IsMade; }
    // Whether a reader has the FIFO open now. Looked at by opening the writing end for a
    // moment, so only while the slow writer holds it: else the reader would see the end.
    bool HasReader() const;
    // Once a reader has it open (waiting at most a minute, against a hang), writes `text` and
    // closes the FIFO, which ends the reader's file. False when no reader came or the write
    // failed.
    bool WriteWholeAndClose(std::string_view text);
    // From a thread of its own: opens the FIFO once a reader has it, then writes `line` every
    // `pause`, never closing it, until the reader goes or this object does.
    void KeepSending(std::string line, std::chrono::milliseconds pause);
    // Whether the slow writer has the FIFO open, so that HasReader may look.
    bool Sending() const { return Writing; }

  private:
    std::string Path;
    bool IsMade = false;
    std::atomic<bool> Stop{false};
    std::atomic<bool> Writing{false};
    std::thread Writer;
};
