// Waiting on the print server without freezing the windows: the request runs on a thread of its
// own while the window thread keeps repainting and hears the Cancel button.
#pragma once

#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "detached_thread.h"
#include "platform/core/types.h"
#include "platform/cups/cups_client.h"

// Runs `work`, which may wait on the print server, on a thread of its own while the windows
// keep working (repainting, the Cancel button). Once `cancelled` says so, `cancel` is set, which
// calls the work's waits off.
template <class Work, class Cancelled>
void OffWindowThread(Work&& work, std::atomic<bool>& cancel, Cancelled&& cancelled) {
    std::atomic<bool> done{false};
    QEventLoop loop;
    std::thread worker([&] {
        work();
        done = true;
        QMetaObject::invokeMethod(
            &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        if (cancelled()) {
            cancel = true;
        }
    });
    watch.start(20);
    while (!done) {
        loop.exec();
    }
    worker.join();
    if (cancelled()) {
        cancel = true;
    }
}

// Hands answers from threads that ask the print server to an object of the window thread, for
// as long as the box lives: a window closed meanwhile never hears of them, and nothing waits for
// a thread given up on, which ends by its own bound.
class AnswerBox {
  public:
    explicit AnswerBox(QObject* receiver) : State(std::make_shared<Shared>()) {
        State->receiver = receiver;
    }
    ~AnswerBox() {
        const std::lock_guard<std::mutex> hold(State->lock);
        State->receiver = nullptr;
    }
    AnswerBox(const AnswerBox&) = delete;
    AnswerBox& operator=(const AnswerBox&) = delete;

    // Runs `ask` on a thread of its own; `take` gets its result on the window thread.
    template <class Ask, class Take>
    void Send(Ask ask, Take take) {
        StartDetachedThread([state = State, ask = std::move(ask), take = std::move(take)] {
            auto result = ask();
            const std::lock_guard<std::mutex> hold(state->lock);
            if (state->receiver != nullptr) {
                QMetaObject::invokeMethod(
                    state->receiver, [take, result] { take(result); }, Qt::QueuedConnection);
            }
        });
    }

  private:
    struct Shared {
        std::mutex lock;
        QObject* receiver = nullptr;
    };
    std::shared_ptr<Shared> State;
};
