// Asks CUPS through the library Qt's printing has already loaded: Qt hands on neither a queue's
// device address nor the outcome of submitting a job, and both matter to the user.
#include "cups_client.h"

#include <dlfcn.h>
#include <QUrl>

namespace {

// The library's own records, as its interface has laid them out since version 1.
struct CupsOption {
    char* name;
    char* value;
};

struct CupsDestination {
    char* name;
    char* instance;
    int isDefault;
    int optionCount;
    CupsOption* options;
};

using GetNamedDestination = CupsDestination* (*)(void* connection, const char* name,
                                                 const char* instance);
using GetOption = const char* (*)(const char* name, int count, CupsOption* options);
using FreeDestinations = void (*)(int count, CupsDestination* destinations);
using LastError = int (*)();
using LastErrorString = const char* (*)();

// Statuses below this are successes, informational or redirections.
constexpr int kFirstErrorStatus = 0x0400;

// The library only while Qt's printing holds it: this program never loads it on its own.
class CupsLibrary {
  public:
    CupsLibrary() : Handle(dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD)) {}
    ~CupsLibrary() {
        if (Handle != nullptr) {
            dlclose(Handle);
        }
    }
    CupsLibrary(const CupsLibrary&) = delete;
    CupsLibrary& operator=(const CupsLibrary&) = delete;

    template <class Function>
    Function Find(const char* name) const {
        return Handle != nullptr ? reinterpret_cast<Function>(dlsym(Handle, name)) : nullptr;
    }

  private:
    void* Handle;
};

}  // namespace

std::string CupsDeviceUri(const std::string& queue) {
    const CupsLibrary cups;
    const auto getDestination = cups.Find<GetNamedDestination>("cupsGetNamedDest");
    const auto getOption = cups.Find<GetOption>("cupsGetOption");
    const auto freeDestinations = cups.Find<FreeDestinations>("cupsFreeDests");
    if (getDestination == nullptr || getOption == nullptr || freeDestinations == nullptr) {
        return {};
    }
    CupsDestination* destination = getDestination(nullptr, queue.c_str(), nullptr);
    if (destination == nullptr) {
        return {};
    }
    const char* uri = getOption("device-uri", destination->optionCount, destination->options);
    // An address may carry a password for the device; it is nobody's business on screen.
    const std::string shown =
        uri != nullptr ? QUrl(QString::fromUtf8(uri)).toString(QUrl::RemoveUserInfo).toStdString()
                       : std::string();
    freeDestinations(1, destination);
    return shown;
}

std::optional<std::string> CupsLastFailure() {
    const CupsLibrary cups;
    const auto lastError = cups.Find<LastError>("cupsLastError");
    const auto lastErrorString = cups.Find<LastErrorString>("cupsLastErrorString");
    if (lastError == nullptr || lastError() < kFirstErrorStatus) {
        return std::nullopt;
    }
    const char* reason = lastErrorString != nullptr ? lastErrorString() : nullptr;
    return reason != nullptr && *reason != '\0' ? std::string(reason)
                                                : std::string("The print system refused the job.");
}
