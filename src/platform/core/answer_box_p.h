// Answers from threads that may wait, on the print server or on a slow file, handed to the window
// thread.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <memory>
#include <mutex>

#include "detached_thread_p.h"

// Hands answers from threads that may wait to an object of the window thread, for as long as the
// box lives: a window closed meanwhile never hears of them, and nothing waits for a thread given
// up on, which ends by its own bound.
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
