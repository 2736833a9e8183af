// OffThreadWork through an answer box whose receiver lives on the window thread.
#include "off_thread_work.h"

#include <QObject>
#include <utility>

#include "answer_box_p.h"

OffThreadWork::OffThreadWork()
    : Receiver(std::make_unique<QObject>()), Answers(std::make_unique<AnswerBox>(Receiver.get())) {}

OffThreadWork::~OffThreadWork() = default;

void OffThreadWork::Run(std::function<void()> work, std::function<void()> then) {
    Answers->Send(
        [work = std::move(work)] {
            work();
            return true;
        },
        [then = std::move(then)](bool) { then(); });
}
