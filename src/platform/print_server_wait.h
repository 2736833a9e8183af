// Waiting on the print server without freezing the windows: the request runs on a thread of its
// own while the window thread keeps repainting and hears the Cancel button; and the words for a
// request that failed.
#pragma once

#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>
#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "cups_client.h"
#include "types.h"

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

// The words for a request that did not succeed; nothing when it succeeded or was cancelled.
std::optional<std::string> FailureOf(const CupsAnswer& answer);

// Says in a message box owned by `owner` that `title` could not be printed `where` ("on
// <printer>", "to \"<file>\"") and why.
void ReportNotPrinted(HWND owner, const std::string& title, const std::string& where,
                      const std::string& reason);
