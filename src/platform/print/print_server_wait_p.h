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

#include "platform/core/answer_box_p.h"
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
