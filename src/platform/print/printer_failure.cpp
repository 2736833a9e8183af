// TPrinter's failures told: the document's title, the printer or file it was to go to, and the
// reason, in a message box over the window that asked.
#include <string>

#include "platform/core/shown_text.h"
#include "platform/ui/window.h"
#include "print_device_p.h"
#include "print_failure_p.h"
#include "printer.h"

void TPrinter::ReportFailure(TWindow* parent, const std::string& title,
                             const std::string& reason) const {
    ReportFailureOn(parent, title,
                    PrintsToFile()
                        ? ToFile(EscapeControlBytes(Device().outputFileName.toStdString()))
                        : OnPrinter(EscapeControlBytes(DeviceName())),
                    reason);
}

void TPrinter::ReportFailureOn(TWindow* parent, const std::string& title, const std::string& where,
                               const std::string& reason) const {
    ReportNotPrinted(parent != nullptr ? parent->GetHandle() : nullptr, title, where, reason);
}
