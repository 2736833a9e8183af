// What the print-system module offers: the requests of one session, behind an interface of our
// own, so that only the module links libcups and the programs load it when they first ask.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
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

// What Print Setup shows of a queue: the papers it offers, its default one, its device address,
// and the smallest and largest custom size it takes (both of no size when it takes none).
struct CupsQueueDetails {
    std::vector<CupsPaper> papers;
    CupsPaper defaultPaper;
    std::string uri;
    CupsPaper smallestCustom;
    CupsPaper largestCustom;
    bool TakesCustomSizes() const { return largestCustom.width > 0 && largestCustom.length > 0; }
};

// How a request ended.
struct CupsAnswer {
    enum class Kind { Done, Refused, NoAnswer, Cancelled };
    Kind kind = Kind::Done;
    std::string reason;  // the print system's own words when refused
    bool ok() const { return kind == Kind::Done; }
};

using CupsOptions = std::vector<std::pair<std::string, std::string>>;

// The requests of one session with the print server, as CupsSession describes them.
class CupsRequests {
  public:
    virtual ~CupsRequests() = default;
    virtual std::optional<CupsQueueDefaults> DefaultQueue() = 0;
    virtual CupsAnswer FindQueue(const std::string& queue) = 0;
    virtual CupsAnswer DeviceUri(const std::string& queue, std::string& uri) = 0;
    virtual CupsAnswer QueueNames(std::vector<std::string>& names) = 0;
    virtual CupsAnswer QueueDetails(const std::string& queue, CupsQueueDetails& details) = 0;
    virtual CupsAnswer PrintPdf(const std::string& queue, const std::string& title,
                                const std::string& document, const CupsOptions& options) = 0;
    virtual bool NoAnswer() const = 0;
};

// The module's one entry point, `KorvelCupsModule`, gives this table. The module is built with
// the programs that load it, so the interface needs no versions beyond `interfaceVersion`.
struct CupsModuleTable {
    int interfaceVersion;
    // A session whose waits end when `cancel` (when given) is set or `patience()` has passed.
    std::unique_ptr<CupsRequests> (*openSession)(const std::atomic<bool>* cancel,
                                                 std::chrono::milliseconds (*patience)());
};

inline constexpr int kCupsModuleInterface = 1;
inline constexpr char kCupsModuleEntry[] = "KorvelCupsModule";
