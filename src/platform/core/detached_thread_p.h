// A thread nobody waits for, which may still be asking the print server, or reading a slow file,
// when the program ends.
#pragma once

#include <QObject>
#include <QThread>
#include <atomic>
#include <utility>

// How many detached threads are made and not yet deleted. Tests wait for none before they end,
// so that a thread still asking a slow print server is not taken for a leak.
inline std::atomic<int>& DetachedThreadsAlive() {
    static std::atomic<int> alive{0};
    return alive;
}

// Runs `work` on a thread of its own that ends by itself and is then deleted from the window
// thread. A Qt thread rather than a plain one: the queued calls it makes to the window thread
// then need no state Qt would make for a foreign thread, which a thread still running when the
// program ends would leave unfreed.
template <class Work>
void StartDetachedThread(Work&& work) {
    QThread* thread = QThread::create(std::forward<Work>(work));
    ++DetachedThreadsAlive();
    QObject::connect(thread, &QObject::destroyed, [] { --DetachedThreadsAlive(); });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}
