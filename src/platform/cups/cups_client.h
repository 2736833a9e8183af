// Every request this program makes of the print system (CUPS) itself, each over a connection of
// its own whose waits are bounded, so a slow or stopped print server costs a known time at most.
// The requests are made by the print-system module, loaded at the first request: a program that
// asks nothing of the print system never loads libcups.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cups_requests.h"

class CupsSession {
  public:
    // `cancel`, when given, calls every wait off as soon as it is set.
    explicit CupsSession(const std::atomic<bool>* cancel = nullptr);
    ~CupsSession();
    CupsSession(const CupsSession&) = delete;
    CupsSession& operator=(const CupsSession&) = delete;

    // The default queue with its paper and orientation; nothing when there is none or no
    // server answers (NoAnswer() then says so).
    std::optional<CupsQueueDefaults> DefaultQueue();
    // Whether `queue` exists; the answer says why not.
    CupsAnswer FindQueue(const std::string& queue);
    // The queue's device address in `uri`, without any user name or password; empty when
    // unknown.
    CupsAnswer DeviceUri(const std::string& queue, std::string& uri);
    // The name of every queue, in alphabetical order.
    CupsAnswer QueueNames(std::vector<std::string>& names);
    // The papers `queue` offers, its default paper and its device address (without any user name
    // or password).
    CupsAnswer QueueDetails(const std::string& queue, CupsQueueDetails& details);
    // Hands a PDF document to `queue` as one job named `title`.
    CupsAnswer PrintPdf(const std::string& queue, const std::string& title,
                        const std::string& document, const CupsOptions& options);

    // Whether the last request ended because the server did not answer within the bound.
    bool NoAnswer() const;

  private:
    // The module's session, opened at the first request; nothing when the module cannot be
    // loaded, and `Missing` then says why.
    CupsRequests* Requests();
    CupsAnswer NoPrintServer() const;

    const std::atomic<bool>* Cancel;
    std::unique_ptr<CupsRequests> Session;
    bool Opened = false;
    std::string Missing;
};
