// How a print that failed is reported: the document, where it was to go, and the reason.
#include <QPrinter>

#include "platform/core/shown_text.h"
#include "platform/ui/window.h"
#include "print_server_wait.h"
#include "printer.h"

void TPrinter::ReportFailure(TWindow* parent, const std::string& title,
                             const std::string& reason) const {
    ReportFailureOn(
        parent, title,
        PrintsToFile()
            ? "to \"" + EscapeControlBytes(Device().outputFileName().toStdString()) + "\""
            : "on " + EscapeControlBytes(DeviceName()),
        reason);
}

void TPrinter::ReportFailureOn(TWindow* parent, const std::string& title, const std::string& where,
                               const std::string& reason) const {
    ReportNotPrinted(parent != nullptr ? parent->GetHandle() : nullptr, title, where, reason);
}
