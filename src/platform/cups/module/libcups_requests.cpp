// The print-system module: the session's requests over libcups. Qt's printing asks CUPS too,
// but hands on neither a queue's device address nor the outcome of a job, and its requests wait
// on the server without end; the requests that matter to the user are made here, through CUPS's
// documented interface.
#include <cups/cups.h>

#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <string_view>

#include "platform/cups/cups_requests.h"

namespace {

// How often a wait looks at its bound and at Cancel.
constexpr double kWaitSlice = 0.05;  // seconds
constexpr std::size_t kChunk = 64 * 1024;

// A queue name may carry an instance ("queue/instance"); the server knows the queue alone.
std::string QueueOnly(const std::string& queue) {
    return queue.substr(0, queue.find('/'));
}

struct DestinationDeleter {
    void operator()(cups_dest_t* destination) const { cupsFreeDests(1, destination); }
};
using Destination = std::unique_ptr<cups_dest_t, DestinationDeleter>;

struct IppDeleter {
    void operator()(ipp_t* message) const { ippDelete(message); }
};
using Ipp = std::unique_ptr<ipp_t, IppDeleter>;

// The queue's address as the server gives it, for requests about the queue itself.
std::string PrinterUri(const std::string& queue) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", QueueOnly(queue).c_str());
    return uri;
}

// An address may carry a password for the device; it is nobody's business on screen.
std::string WithoutUserInfo(const char* uri) {
    char scheme[32];
    char user[256];
    char host[256];
    char resource[HTTP_MAX_URI];
    int port = 0;
    if (httpSeparateURI(HTTP_URI_CODING_ALL, uri, scheme, sizeof scheme, user, sizeof user, host,
                        sizeof host, &port, resource, sizeof resource) < HTTP_URI_STATUS_OK ||
        user[0] == '\0') {
        return uri;
    }
    char shown[HTTP_MAX_URI];
    httpAssembleURI(HTTP_URI_CODING_ALL, shown, sizeof shown, scheme, nullptr, host, port,
                    resource);
    return shown;
}

// Whether the user names a default printer of their own, which the library's look-up of the
// default honours: the LPDEST or PRINTER variable, or an options file.
bool UserChoosesDefault() {
    if (std::getenv("LPDEST") != nullptr || std::getenv("PRINTER") != nullptr) {
        return true;
    }
    const char* home = std::getenv("HOME");
    const std::string own = home != nullptr ? std::string(home) + "/.cups/lpoptions" : "";
    const char* serverRoot = std::getenv("CUPS_SERVERROOT");
    const std::string shared =
        std::string(serverRoot != nullptr ? serverRoot : "/etc/cups") + "/lpoptions";
    return (!own.empty() && access(own.c_str(), F_OK) == 0) || access(shared.c_str(), F_OK) == 0;
}

class LibcupsSession final : public CupsRequests {
  public:
    LibcupsSession(const std::atomic<bool>* cancel, std::chrono::milliseconds (*patience)())
        : Cancel(cancel), Patience(patience) {}
    ~LibcupsSession() override {
        if (Http != nullptr) {
            httpClose(Http);
        }
    }
    LibcupsSession(const LibcupsSession&) = delete;
    LibcupsSession& operator=(const LibcupsSession&) = delete;

    std::optional<CupsQueueDefaults> DefaultQueue() override;
    CupsAnswer FindQueue(const std::string& queue) override;
    CupsAnswer DeviceUri(const std::string& queue, std::string& uri) override;
    CupsAnswer QueueNames(std::vector<std::string>& names) override;
    CupsAnswer QueueDetails(const std::string& queue, CupsQueueDetails& details) override;
    CupsAnswer PrintPdf(const std::string& queue, const std::string& title,
                        const std::string& document, const CupsOptions& options) override;
    bool NoAnswer() const override;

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
    std::chrono::milliseconds (*Patience)();
    std::chrono::steady_clock::time_point Deadline;
    bool GaveUp = false;
    bool Called = false;
    bool ConnectGaveUp = false;
};

}  // namespace

void LibcupsSession::Restart() {
    Deadline = std::chrono::steady_clock::now() + Patience();
    GaveUp = false;
}

int LibcupsSession::KeepWaiting(http_t*, void* session) {
    auto* self = static_cast<LibcupsSession*>(session);
    const bool cancelled = self->Cancel != nullptr && self->Cancel->load();
    if (cancelled || std::chrono::steady_clock::now() >= self->Deadline) {
        self->GaveUp = true;
        return 0;
    }
    return 1;
}

bool LibcupsSession::Connect() {
    Restart();
    if (Http != nullptr) {
        return true;
    }
    // Refused before: asking again would only wait again.
    if (!Called) {
        Called = true;
        const auto bound = static_cast<int>(Patience().count());
        Http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, bound,
                            nullptr);
        // A server that takes no connection in within the bound has not answered, like one that
        // takes it in and says nothing.
        ConnectGaveUp = Http == nullptr && std::chrono::steady_clock::now() >= Deadline;
        if (Http != nullptr) {
            // The library calls back at every slice a request waits; the callback ends the wait
            // once the bound has passed or the user has cancelled.
            httpSetTimeout(Http, kWaitSlice, &LibcupsSession::KeepWaiting, this);
        }
    }
    GaveUp = ConnectGaveUp;
    return Http != nullptr;
}

bool LibcupsSession::NoAnswer() const {
    return GaveUp && (Cancel == nullptr || !Cancel->load());
}

CupsAnswer LibcupsSession::LastAnswer(const char* fallback) const {
    if (GaveUp) {
        const bool cancelled = Cancel != nullptr && Cancel->load();
        return {cancelled ? CupsAnswer::Kind::Cancelled : CupsAnswer::Kind::NoAnswer, {}};
    }
    if (Http == nullptr) {
        const int error = errno;
        return {CupsAnswer::Kind::Refused,
                std::string("The print server cannot be reached: ") + std::strerror(error)};
    }
    if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) {
        return {};
    }
    const char* reason = cupsLastErrorString();
    return {CupsAnswer::Kind::Refused, reason != nullptr && *reason != '\0' ? reason : fallback};
}

std::optional<CupsQueueDefaults> LibcupsSession::DefaultQueue() {
    if (!Connect()) {
        return std::nullopt;
    }
    // Only the defaults: neither every paper the queue offers nor its printer description. With
    // no default of the user's own (an environment variable or an options file), the server's
    // default is the answer of one request; else the user's is looked up, then asked about.
    const bool usersOwn = UserChoosesDefault();
    Ipp request(ippNewRequest(usersOwn ? IPP_OP_GET_PRINTER_ATTRIBUTES : IPP_OP_CUPS_GET_DEFAULT));
    std::string name;
    if (usersOwn) {
        const Destination destination(cupsGetNamedDest(Http, nullptr, nullptr));
        if (destination == nullptr) {
            return std::nullopt;
        }
        name = destination->name;
        ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                     PrinterUri(name).c_str());
        Restart();
    }
    static const char* const kWanted[] = {"printer-name", "media-default",
                                          "orientation-requested-default"};
    ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  std::size(kWanted), nullptr, kWanted);
    // cupsDoRequest takes the request over.
    const Ipp response(cupsDoRequest(Http, request.release(), "/"));
    if (response == nullptr || cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
        if (!usersOwn) {
            return std::nullopt;
        }
        CupsQueueDefaults named;
        named.name = name;
        return named;
    }
    CupsQueueDefaults defaults;
    defaults.name = name;
    if (ipp_attribute_t* printer = ippFindAttribute(response.get(), "printer-name", IPP_TAG_NAME)) {
        defaults.name = ippGetString(printer, 0, nullptr);
    }
    if (defaults.name.empty()) {
        return std::nullopt;
    }
    if (ipp_attribute_t* media = ippFindAttribute(response.get(), "media-default", IPP_TAG_ZERO)) {
        const char* paperName = ippGetString(media, 0, nullptr);
        pwg_media_t* paper = paperName != nullptr ? pwgMediaForPWG(paperName) : nullptr;
        if (paper == nullptr && paperName != nullptr) {
            paper = pwgMediaForPPD(paperName);
        }
        if (paper != nullptr) {
            defaults.paperWidth = paper->width;
            defaults.paperLength = paper->length;
        }
    }
    if (ipp_attribute_t* orientation =
            ippFindAttribute(response.get(), "orientation-requested-default", IPP_TAG_ENUM)) {
        const int value = ippGetInteger(orientation, 0);
        defaults.landscape = value == IPP_ORIENT_LANDSCAPE || value == IPP_ORIENT_REVERSE_LANDSCAPE;
    }
    return defaults;
}

// The library's look-up of a named destination asks again over a connection of its own, which
// waits without bound, when the first request fails: the queue is asked directly instead.
CupsAnswer LibcupsSession::AskQueue(const std::string& queue, const char* attribute,
                                    std::string* value) {
    if (!Connect()) {
        return LastAnswer("The print server cannot be reached.");
    }
    Ipp request(ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES));
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 PrinterUri(queue).c_str());
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 attribute);
    const Ipp response(cupsDoRequest(Http, request.release(), "/"));
    const CupsAnswer answer = LastAnswer("The printer is no longer available.");
    if (answer.ok() && value != nullptr && response != nullptr) {
        if (ipp_attribute_t* found = ippFindAttribute(response.get(), attribute, IPP_TAG_ZERO)) {
            const char* text = ippGetString(found, 0, nullptr);
            *value = text != nullptr ? text : "";
        }
    }
    return answer;
}

CupsAnswer LibcupsSession::FindQueue(const std::string& queue) {
    return AskQueue(queue, "printer-name", nullptr);
}

CupsAnswer LibcupsSession::DeviceUri(const std::string& queue, std::string& uri) {
    std::string address;
    const CupsAnswer answer = AskQueue(queue, "device-uri", &address);
    uri = address.empty() ? std::string() : WithoutUserInfo(address.c_str());
    return answer;
}

CupsAnswer LibcupsSession::QueueNames(std::vector<std::string>& names) {
    names.clear();
    if (!Connect()) {
        return LastAnswer("The print server cannot be reached.");
    }
    Ipp request(ippNewRequest(IPP_OP_CUPS_GET_PRINTERS));
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-name");
    const Ipp response(cupsDoRequest(Http, request.release(), "/"));
    const CupsAnswer answer = LastAnswer("The print server did not list its printers.");
    if (!answer.ok() || response == nullptr) {
        return answer;
    }
    for (ipp_attribute_t* attribute = ippFirstAttribute(response.get()); attribute != nullptr;
         attribute = ippNextAttribute(response.get())) {
        const char* name = ippGetName(attribute);
        if (name != nullptr && std::string_view(name) == "printer-name") {
            names.emplace_back(ippGetString(attribute, 0, nullptr));
        }
    }
    std::sort(names.begin(), names.end());
    return answer;
}

namespace {

// The paper a media keyword names; nothing for a range of custom sizes or an unknown name.
std::optional<CupsPaper> PaperNamed(const char* keyword) {
    if (keyword == nullptr || std::string_view(keyword).starts_with("custom_")) {
        return std::nullopt;
    }
    pwg_media_t* media = pwgMediaForPWG(keyword);
    if (media == nullptr) {
        media = pwgMediaForPPD(keyword);
    }
    if (media == nullptr || media->width <= 0 || media->length <= 0) {
        return std::nullopt;
    }
    return CupsPaper{media->ppd != nullptr ? media->ppd : media->pwg, media->width, media->length};
}

// The bound a queue's custom sizes keep to, from the media keyword that names it in the
// self-describing form ("custom_min_3x5in", "custom_max_8.5x14in").
void TakeCustomBound(const char* keyword, CupsQueueDetails& details) {
    const std::string_view name = keyword != nullptr ? keyword : "";
    CupsPaper* bound = name.starts_with("custom_min_")   ? &details.smallestCustom
                       : name.starts_with("custom_max_") ? &details.largestCustom
                                                         : nullptr;
    if (bound == nullptr) {
        return;
    }
    if (const pwg_media_t* media = pwgMediaForPWG(keyword);
        media != nullptr && media->width > 0 && media->length > 0) {
        *bound = CupsPaper{std::string(name), media->width, media->length};
    }
}

}  // namespace

CupsAnswer LibcupsSession::QueueDetails(const std::string& queue, CupsQueueDetails& details) {
    details = {};
    if (!Connect()) {
        return LastAnswer("The print server cannot be reached.");
    }
    Ipp request(ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES));
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 PrinterUri(queue).c_str());
    static const char* const kWanted[] = {"media-supported", "media-default", "device-uri"};
    ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  std::size(kWanted), nullptr, kWanted);
    const Ipp response(cupsDoRequest(Http, request.release(), "/"));
    const CupsAnswer answer = LastAnswer("The printer is no longer available.");
    if (!answer.ok() || response == nullptr) {
        return answer;
    }
    if (ipp_attribute_t* media =
            ippFindAttribute(response.get(), "media-supported", IPP_TAG_ZERO)) {
        for (int i = 0; i < ippGetCount(media); ++i) {
            const char* keyword = ippGetString(media, i, nullptr);
            if (const std::optional<CupsPaper> paper = PaperNamed(keyword)) {
                details.papers.push_back(*paper);
            }
            TakeCustomBound(keyword, details);
        }
    }
    if (ipp_attribute_t* media = ippFindAttribute(response.get(), "media-default", IPP_TAG_ZERO)) {
        details.defaultPaper = PaperNamed(ippGetString(media, 0, nullptr)).value_or(CupsPaper{});
    }
    ipp_attribute_t* uri = ippFindAttribute(response.get(), "device-uri", IPP_TAG_URI);
    if (const char* address = uri != nullptr ? ippGetString(uri, 0, nullptr) : nullptr) {
        details.uri = WithoutUserInfo(address);
    }
    return answer;
}

CupsAnswer LibcupsSession::PrintPdf(const std::string& queue, const std::string& title,
                                    const std::string& document, const CupsOptions& options) {
    if (!Connect()) {
        return LastAnswer("The print server cannot be reached.");
    }
    Ipp request(ippNewRequest(IPP_OP_PRINT_JOB));
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 PrinterUri(queue).c_str());
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                 title.c_str());
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                 CUPS_FORMAT_PDF);
    cups_option_t* encoded = nullptr;
    int count = 0;
    for (const auto& [name, value] : options) {
        count = cupsAddOption(name.c_str(), value.c_str(), count, &encoded);
    }
    // The job arrives held and is released once the server has answered: a request the server
    // takes in only after the program gave up on it (Cancel, or no answer in time) never prints.
    count = cupsAddOption("job-hold-until", "indefinite", count, &encoded);
    cupsEncodeOptions2(request.get(), count, encoded, IPP_TAG_OPERATION);
    cupsEncodeOptions2(request.get(), count, encoded, IPP_TAG_JOB);
    cupsFreeOptions(count, encoded);

    const std::string resource = "/printers/" + QueueOnly(queue);
    // The length is that of the whole body: the request, then the document.
    http_status_t status = cupsSendRequest(Http, request.get(), resource.c_str(),
                                           ippLength(request.get()) + document.size());
    for (std::size_t sent = 0; status == HTTP_STATUS_CONTINUE && sent < document.size();
         sent += kChunk) {
        if (Cancel != nullptr && Cancel->load()) {
            GaveUp = true;
            return LastAnswer("");
        }
        const std::size_t length = std::min(kChunk, document.size() - sent);
        status = cupsWriteRequestData(Http, document.data() + sent, length);
        Restart();  // the server is taking the document: the bound starts again
    }
    const Ipp response(cupsGetResponse(Http, resource.c_str()));
    CupsAnswer answer = LastAnswer("The print system refused the job.");
    ipp_attribute_t* job =
        response != nullptr ? ippFindAttribute(response.get(), "job-id", IPP_TAG_INTEGER) : nullptr;
    if (!answer.ok() || job == nullptr) {
        return answer;
    }
    Restart();
    Ipp release(ippNewRequest(IPP_OP_RELEASE_JOB));
    ippAddString(release.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 PrinterUri(queue).c_str());
    ippAddInteger(release.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id",
                  ippGetInteger(job, 0));
    ippAddString(release.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    const Ipp released(cupsDoRequest(Http, release.release(), "/jobs/"));
    return LastAnswer("The print system did not release the job.");
}

namespace {

std::unique_ptr<CupsRequests> OpenSession(const std::atomic<bool>* cancel,
                                          std::chrono::milliseconds (*patience)()) {
    return std::make_unique<LibcupsSession>(cancel, patience);
}

constexpr CupsModuleTable kTable{kCupsModuleInterface, &OpenSession};

}  // namespace

extern "C" __attribute__((visibility("default"))) const CupsModuleTable* KorvelCupsModule() {
    return &kTable;
}
