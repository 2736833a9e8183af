// Polls for the active modal widget, so that a test can act inside a dialog's own loop.
#include "modal.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>

namespace {

struct Pending {
    std::function<void(QWidget*)> action;
    QPointer<QWidget> before;  // the modal widget that was up when the action was queued
};

std::deque<Pending>& Queue() {
    static std::deque<Pending> queue;
    return queue;
}

QTimer* Poller() {
    static QTimer* timer = [] {
        auto* t = new QTimer(qApp);
        t->setInterval(10);
        QObject::connect(t, &QTimer::timeout, [] {
            if (Queue().empty()) {
                Poller()->stop();
                return;
            }
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible() || modal == Queue().front().before) {
                return;
            }
            auto action = std::move(Queue().front().action);
            Queue().pop_front();
            action(modal);
        });
        return t;
    }();
    return timer;
}

}  // namespace

void WhenModalShown(std::function<void(QWidget*)> action) {
    QWidget* before = Queue().empty() ? QApplication::activeModalWidget() : nullptr;
    Queue().push_back({std::move(action), before});
    Poller()->start();
}

void ClearModalActions() {
    Queue().clear();
}

bool WaitFor(const std::function<bool()>& done, int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}
