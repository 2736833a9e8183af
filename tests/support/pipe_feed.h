// A pipe fed from a thread, named by a path as a shell's process substitution names one, so that
// a file function reads a stream that can be read only once.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <thread>

class PipeFeed {
  public:
    explicit PipeFeed(std::string text) {
        int ends[2] = {-1, -1};
        if (pipe2(ends, O_CLOEXEC) != 0) {
            return;
        }
        ReadEnd = ends[0];
        Writer = std::thread([text = std::move(text), end = ends[1]] {
            for (std::size_t written = 0; written < text.size();) {
                const ssize_t now = write(end, text.data() + written, text.size() - written);
                if (now <= 0) {
                    break;
                }
                written += static_cast<std::size_t>(now);
            }
            close(end);
        });
    }
    // What the reader left is drained first, so the writer ends without a broken pipe.
    ~PipeFeed() {
        if (ReadEnd >= 0) {
            char rest[4096];
            while (read(ReadEnd, rest, sizeof rest) > 0) {
            }
            close(ReadEnd);
        }
        if (Writer.joinable()) {
            Writer.join();
        }
    }
    PipeFeed(const PipeFeed&) = delete;
    PipeFeed& operator=(const PipeFeed&) = delete;

    // Opening the path opens the pipe's read end afresh.
    std::string Path() const { return "/dev/fd/" + std::to_string(ReadEnd); }

  private:
    int ReadEnd = -1;
    std::thread Writer;
};
