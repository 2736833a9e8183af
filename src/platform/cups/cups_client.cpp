// CupsSession: each request handed to the print-system module's session, opened at the first.
#include "cups_client.h"

#include "cups_module_p.h"
#include "print_server_patience.h"

CupsSession::CupsSession(const std::atomic<bool>* cancel) : Cancel(cancel) {}

CupsSession::~CupsSession() = default;

CupsRequests* CupsSession::Requests() {
    if (!Opened) {
        Opened = true;
        if (const CupsModuleTable* module = LoadCupsModule(Missing)) {
            Session = module->openSession(Cancel, &PrintServerPatience);
        }
    }
    return Session.get();
}

// Without the module there is no print server to ask: the file printer remains.
CupsAnswer CupsSession::NoPrintServer() const {
    return {CupsAnswer::Kind::Refused, Missing};
}

std::optional<CupsQueueDefaults> CupsSession::DefaultQueue() {
    CupsRequests* requests = Requests();
    return requests != nullptr ? requests->DefaultQueue() : std::nullopt;
}

CupsAnswer CupsSession::FindQueue(const std::string& queue) {
    CupsRequests* requests = Requests();
    return requests != nullptr ? requests->FindQueue(queue) : NoPrintServer();
}

CupsAnswer CupsSession::DeviceUri(const std::string& queue, std::string& uri) {
    uri.clear();
    CupsRequests* requests = Requests();
    return requests != nullptr ? requests->DeviceUri(queue, uri) : NoPrintServer();
}

CupsAnswer CupsSession::QueueNames(std::vector<std::string>& names) {
    names.clear();
    CupsRequests* requests = Requests();
    return requests != nullptr ? requests->QueueNames(names) : NoPrintServer();
}

CupsAnswer CupsSession::QueueDetails(const std::string& queue, CupsQueueDetails& details) {
    details = {};
    CupsRequests* requests = Requests();
    return requests != nullptr ? requests->QueueDetails(queue, details) : NoPrintServer();
}

CupsAnswer CupsSession::PrintPdf(const std::string& queue, const std::string& title,
                                 const std::string& document, const CupsOptions& options) {
    CupsRequests* requests = Requests();
    return requests != nullptr ? requests->PrintPdf(queue, title, document, options)
                               : NoPrintServer();
}

bool CupsSession::NoAnswer() const {
    return Session != nullptr && Session->NoAnswer();
}
