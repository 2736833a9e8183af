// A thread nobody waits for, which may still be asking the print server, or reading a slow file,
// when the program ends.
#pragma once

#include <QObject>
#include <QThread>
#include <utility>

// Runs `work` on a thread of its own that ends by itself and is then deleted from the window
// thread. A Qt thread rather than a plain one: the queued calls it makes to the window thread
// then need no state Qt would make for a foreign thread, which a thread still running when the
// program ends would leave unfreed.
template <class Work>
void StartDetachedThread(Work&& work) {
    QThread* thread = QThread::create(std::forward<Work>(work));
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}
