// How a print that failed is told: the print server's answer in words, and the message that
// names the document, where it was to go and the reason.
#include "print_failure.h"

#include <QPrinter>
#include <chrono>

#include "platform/core/shown_text.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "printer.h"

namespace {

std::string Seconds(std::chrono::milliseconds bound) {
    const long long tenths = (bound.count() + 50) / 100;
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        text += '.';
        text += static_cast<char>('0' + tenths % 10);
    }
    return text;
}

}  // namespace

std::optional<std::string> FailureOf(const CupsAnswer& answer) {
    switch (answer.kind) {
        case CupsAnswer::Kind::Done:
        case CupsAnswer::Kind::Cancelled:
            return std::nullopt;
        case CupsAnswer::Kind::NoAnswer:
            return "The print server did not answer within " + Seconds(PrintServerPatience()) +
                   " seconds.";
        case CupsAnswer::Kind::Refused:
            break;
    }
    return answer.reason;
}

void ReportNotPrinted(HWND owner, const std::string& title, const std::string& where,
                      const std::string& reason) {
    const std::string text = "'" + title + "' could not be printed " + where + ": " + reason;
    const TApplication* app = GetApplicationObject();
    const std::string caption = app != nullptr ? app->GetName() : std::string();
    ::MessageBox(owner, text, caption, MB_OK | MB_ICONEXCLAMATION);
}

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
