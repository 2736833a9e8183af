// Papers for korvel-export from the same printer settings and paper table as the main window.
#include "export/export_paper.h"

#include <utility>

#include "layout/printer_paper.h"
#include "platform/paper_names.h"
#include "platform/printer.h"
#include "units/distance_text.h"

namespace {

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool Fits(const PaperSize& page) {
    return page.Width > 0 && page.Height > 0 && page.Width <= kLargestSheet &&
           page.Height <= kLargestSheet;
}

}  // namespace

std::optional<PaperSize> PaperFromText(const std::string& text, UnitCode unit) {
    if (const std::optional<DevMode> standard = StandardPaperSetup(Trimmed(text))) {
        return PrinterPaperSize(*standard);
    }
    // No unit word holds an "x", so it parts the two lengths.
    const std::size_t times = text.find('x');
    if (times == std::string::npos || text.find('x', times + 1) != std::string::npos) {
        return std::nullopt;
    }
    PaperSize page;
    if (!ParseDistance(page.Width, text.substr(0, times), unit) ||
        !ParseDistance(page.Height, text.substr(times + 1), unit) || !Fits(page)) {
        return std::nullopt;
    }
    return page;
}

PaperSize DefaultPrinterPaper() {
    const TPrinter printer;
    const DevMode settings = printer.GetSetup();
    PaperSize page = PrinterPaperSize(settings).value_or(
        PrinterPaperSize(LocaleDefaultSetup()).value_or(PaperSize{}));
    TurnForOrientation(page, settings);
    return page;
}

void TurnToLandscape(PaperSize& page) {
    if (page.Height > page.Width) {
        std::swap(page.Width, page.Height);
    }
}
