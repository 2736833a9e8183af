// How a print that failed is told: the print server's answer in words, and the message that
// names the document, where it was to go and the reason.
#include "print_failure_p.h"

#include <QCoreApplication>
#include <chrono>

#include "platform/core/numbered_places.h"
#include "platform/cups/print_server_patience.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box_p.h"

namespace {

// `text` in the user's language with %1, %2, ... filled in one pass.
std::string Translated(const char* text, std::initializer_list<std::string> fills) {
    return FillNumberedPlaces(QCoreApplication::translate("PrintFailure", text).toStdString(),
                              fills);
}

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
            return Translated(QT_TRANSLATE_NOOP("PrintFailure",
                                                "The print server did not answer within %1 "
                                                "seconds."),
                              {Seconds(PrintServerPatience())});
        case CupsAnswer::Kind::Refused:
            break;
    }
    return answer.reason;
}

std::string PrintModuleMissing(const std::string& why) {
    return Translated(QT_TRANSLATE_NOOP("PrintFailure",
                                        "The printing part of the program cannot be loaded (%1)."),
                      {why});
}

void ReportNotPrinted(HWND owner, const std::string& title, const std::string& where,
                      const std::string& reason) {
    const std::string text =
        Translated(QT_TRANSLATE_NOOP("PrintFailure", "'%1' could not be printed %2: %3"),
                   {title, where, reason});
    const TApplication* app = GetApplicationObject();
    const std::string caption = app != nullptr ? app->GetName() : std::string();
    ::MessageBox(owner, text, caption, MB_OK | MB_ICONEXCLAMATION);
}

std::string OnPrinter(const std::string& printer) {
    return Translated(QT_TRANSLATE_NOOP("PrintFailure", "on %1"), {printer});
}

std::string ToFile(const std::string& file) {
    return Translated(QT_TRANSLATE_NOOP("PrintFailure", "to \"%1\""), {file});
}
