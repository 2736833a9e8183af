// Work that may wait (a slow file) done on a thread of its own while the window thread goes on
// painting, its end handed back to the window thread.
#pragma once

#include <functional>
#include <memory>

class AnswerBox;
class QObject;

// Made and destroyed on the window thread, by the object whose work it runs.
class OffThreadWork {
  public:
    OffThreadWork();
    ~OffThreadWork();
    OffThreadWork(const OffThreadWork&) = delete;
    OffThreadWork& operator=(const OffThreadWork&) = delete;

    // Runs `work` on a thread of its own, then `then` on the window thread, unless this object
    // is gone by then: nothing waits for the thread, which ends by the work's own bound.
    void Run(std::function<void()> work, std::function<void()> then);

  private:
    std::unique_ptr<QObject> Receiver;
    std::unique_ptr<AnswerBox> Answers;  // after Receiver, so that it lets go of it first
};
