// Papers for korvel-export from the same printer settings and paper table as the main window.
#include "export/export_paper.h"

#include <utility>

#include "layout/printer_paper.h"
#include "platform/cups_client.h"
#include "platform/paper_names.h"
#include "platform/printer.h"
#include "platform/types.h"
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

PaperSize DefaultPrinterPaper(std::string& note) {
    // Only the default queue's paper is asked for, within the print server's bound: making a
    // printer would load the print system's description of it.
    CupsSession cups;
    const std::optional<CupsQueueDefaults> queue = cups.DefaultQueue();
    DevMode settings = LocaleDefaultSetup();
    if (queue && queue->paperWidth > 0 && queue->paperLength > 0) {
        // The queue gives hundredths of a millimetre; the printer's settings carry tenths, as the
        // desktop program reads them.
        settings.dmFields = DM_ORIENTATION | DM_PAPERLENGTH | DM_PAPERWIDTH;
        settings.dmPaperWidth = static_cast<std::int16_t>((queue->paperWidth + 5) / 10);
        settings.dmPaperLength = static_cast<std::int16_t>((queue->paperLength + 5) / 10);
        settings.dmOrientation = queue->landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    } else if (cups.NoAnswer()) {
        note = "the print server did not answer; the page is " + LocaleDefaultPaperName() +
               ", the locale's paper";
    }
    PaperSize page = PrinterPaperSize(settings).value_or(PaperSize{});
    TurnForOrientation(page, settings);
    return page;
}

void TurnToLandscape(PaperSize& page) {
    if (page.Height > page.Width) {
        std::swap(page.Width, page.Height);
    }
}
