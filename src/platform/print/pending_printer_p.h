// The default printer while the print system has not yet said which it is: the question asked
// at start-up and the settings shown until its answer.
#pragma once

#include <QSizeF>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/core/detached_thread_p.h"
#include "platform/cups/cups_client.h"
#include "printer.h"
#include "qt_printers_p.h"

// The start-up question about the default printer, shared by the thread that asks it and the
// printer that takes the answer: either may end first.
struct DefaultsLookup {
    std::mutex lock;
    std::condition_variable ended;
    bool done = false;
    std::optional<CupsQueueDefaults> defaults;
    bool noAnswer = false;
    // Tells the window thread the answer is there; run under `lock`, cleared when nobody listens.
    std::function<void()> tell;

    // Asks the print system on a thread of its own, which outlives a printer given up on,
    // holding the question's state with it.
    static void Ask(const std::shared_ptr<DefaultsLookup>& lookup) {
        StartDetachedThread([lookup] {
            CupsSession cups;
            std::optional<CupsQueueDefaults> defaults = cups.DefaultQueue();
            const std::lock_guard<std::mutex> hold(lookup->lock);
            lookup->defaults = std::move(defaults);
            lookup->noAnswer = cups.NoAnswer();
            lookup->done = true;
            lookup->ended.notify_all();
            if (lookup->tell) {
                lookup->tell();
            }
        });
    }

    // Waits until the answer is there, `patience` has passed or `cancel` is set.
    void WaitEnded(std::chrono::milliseconds patience, const std::atomic<bool>& cancel) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        std::unique_lock<std::mutex> hold(lock);
        while (!done && !cancel && std::chrono::steady_clock::now() < deadline) {
            ended.wait_for(hold, std::chrono::milliseconds(50));
        }
    }
};

// The default printer before its device is made: its name (empty for the PDF file printer), its
// paper and orientation, once the print system has answered. Until then the page is the
// locale's paper. The question goes out when first asked for (AskDefaults, or any wait for the
// answer), not before: the print system is not loaded until then.
struct TPrinter::PendingDevice {
    QString name;
    // The paper the print system gave, or one chosen in Print Setup; until then the locale's,
    // read when first asked for, so a start-up that shows the paper of last time, and a print
    // system that answers with a paper, load nothing of the paper library.
    mutable std::optional<QPageSize> paper;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::shared_ptr<DefaultsLookup> lookup;
    bool asked = false;
    bool noAnswer = false;

    PendingDevice() = default;
    PendingDevice(const PendingDevice&) = delete;
    PendingDevice& operator=(const PendingDevice&) = delete;
    ~PendingDevice() {
        if (lookup) {
            const std::lock_guard<std::mutex> hold(lookup->lock);
            lookup->tell = nullptr;
        }
    }

    bool Settled() const { return lookup == nullptr; }

    const QPageSize& Paper() const {
        if (!paper) {
            paper = LocaleDefaultPaper();
        }
        return *paper;
    }

    // Sends the question, once.
    void Ask() {
        if (lookup && !std::exchange(asked, true)) {
            DefaultsLookup::Ask(lookup);
        }
    }

    // Takes the answer when it is there, waiting for it at most `patience`: a print system that
    // has not answered by then leaves the locale's paper and the PDF file printer.
    void Settle(std::chrono::milliseconds patience) {
        if (!lookup) {
            return;
        }
        if (patience.count() > 0) {
            Ask();
        }
        std::unique_lock<std::mutex> hold(lookup->lock);
        if (!lookup->ended.wait_for(hold, patience, [this] { return lookup->done; })) {
            if (patience.count() == 0) {
                return;
            }
            noAnswer = true;
        } else if (const std::optional<CupsQueueDefaults>& defaults = lookup->defaults) {
            name = QString::fromStdString(defaults->name);
            if (defaults->paperWidth > 0 && defaults->paperLength > 0) {
                paper =
                    QPageSize(QSizeF(defaults->paperWidth / 100.0, defaults->paperLength / 100.0),
                              QPageSize::Millimeter);
            }
            orientation = defaults->landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
        } else {
            noAnswer = lookup->noAnswer;
        }
        lookup->tell = nullptr;
        hold.unlock();
        lookup.reset();
    }
};
