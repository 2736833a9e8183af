// Every request this program makes of the print system (CUPS) itself, each over a connection of
// its own whose waits are bounded, so a slow or stopped print server costs a known time at most.
#pragma once

#include <cups/http.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What start-up needs of the default queue: its name, its default paper (in hundredths of a
// millimetre, portrait) and orientation.
struct CupsQueueDefaults {
    std::string name;
    int paperWidth = 0;
    int paperLength = 0;
    bool landscape = false;
};

// A paper a queue offers: its name as the print system shows it, and its size in hundredths of
// a millimetre, portrait.
struct CupsPaper {
    std::string name;
    int width = 0;
    int length = 0;
};

// What Print Setup shows of a queue: the papers it offers, its default one, its device address.
struct CupsQueueDetails {
    std::vector<CupsPaper> papers;
    CupsPaper defaultPaper;
    std::string uri;
};

// How a request ended.
struct CupsAnswer {
    enum class Kind { Done, Refused, NoAnswer, Cancelled };
    Kind kind = Kind::Done;
    std::string reason;  // the print system's own words when refused
    bool ok() const { return kind == Kind::Done; }
};

using CupsOptions = std::vector<std::pair<std::string, std::string>>;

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
    bool Connect();
    // Starts the bound for the next request.
    void Restart();
    CupsAnswer LastAnswer(const char* fallback) const;
    // Asks `queue` for one attribute, its text into `value` when given.
    CupsAnswer AskQueue(const std::string& queue, const char* attribute, std::string* value);
    static int KeepWaiting(http_t* connection, void* session);

    http_t* Http = nullptr;
    const std::atomic<bool>* Cancel;
    std::chrono::steady_clock::time_point Deadline;
    bool GaveUp = false;
    bool Called = false;
    bool ConnectGaveUp = false;
};
