// KorvelMainWindow and the printer: printing, Print Setup, and the page following the printer's
// paper, asking for a size the printer does not give.
#include "app/main_window.h"

#include <optional>
#include <utility>

#include "app/dialogs/paper_size_dialog.h"
#include "app/korvel_printout.h"
#include "layout/fit_message.h"
#include "layout/printer_paper.h"
#include "platform/core/translation.h"
#include "platform/print/printer.h"
#include "platform/ui/application.h"
#include "platform/ui/status_note.h"
#include "platform/ui/system.h"
#include "resources/ids.h"
#include "resources/messages.h"
#include "units/distance_text.h"
#include "units/validator.h"

namespace {

// A size kept from before has no portrait dimensions of its own to turn: the orientation chosen
// now decides which of its edges runs across, so the preview and the fit check see the sheet the
// printer will use.
void TurnKeptSize(PaperSize& size, const DevMode& settings) {
    const bool landscape =
        (settings.dmFields & DM_ORIENTATION) != 0 && settings.dmOrientation == DMORIENT_LANDSCAPE;
    if (landscape != (size.Width > size.Height)) {
        std::swap(size.Width, size.Height);
    }
}

}  // namespace

void KorvelMainWindow::CmPrint() {
    char title[80];
    GetApplicationObject()->LoadString(IDS_PRINTOUT_TITLE, title, sizeof title);
    KorvelPrintout printout(title, this);
    printout.Banding = true;
    Printer->Print(this, printout, true);
}

void KorvelMainWindow::CmPrintSetup() {
    Printer->Setup(this);
    FollowChosenPaper();
}

void KorvelMainWindow::FollowPrinterPaper() {
    const PaperSize before = *PageSize;
    TakeBackShownPaper();
    UpdatePageSize(*PageSize);
    NoteSilentPrintServer();
    if (*PageSize != before) {
        SizeSheet();
        InvalidateRect(GetHandle(), nullptr, true);
    }
}

// After Print Setup, or a paper chosen in the Print dialog: the page follows the printer's
// settings, with a warning when the design no longer fits it.
void KorvelMainWindow::FollowChosenPaper() {
    UpdatePageSize(*PageSize);
    SizeSheet();
    if (!DesignFitsPage(*PageSize, *Design)) {
        MessageBox(LoadJoinedMessage(MisfitMessage(*PageSize, *Design), IDS_BELOW_MARGIN_ADVICE),
                   GetApplicationObject()->GetName(), MB_OK | MB_ICONEXCLAMATION);
    }
    InvalidateRect(GetHandle(), nullptr, true);
}

// A print queue's own paper says what the page is; the PDF file printer's is only the locale's,
// which must not replace a size the user chose last time (a custom one included).
bool KorvelMainWindow::TakeBackShownPaper() {
    const std::optional<PaperSize>& shown = State.LastShownPaper();
    if (!shown || !Printer->SetupKnown() || !Printer->TakesAnyPaper()) {
        return false;
    }
    Printer->SetPaperSize(shown->Width, shown->Height);
    return true;
}

PaperSizeText KorvelMainWindow::CustomPaperText() const {
    return {[] { return std::make_unique<KorvelValidator>(); },
            [this](const std::string& text) -> std::optional<std::int32_t> {
                Distance length = 0;
                return ParseDistance(length, text, DefaultUnit) ? std::optional(length)
                                                                : std::nullopt;
            },
            [this](std::int32_t length) { return FormatDistance(length, DefaultUnit); }};
}

void KorvelMainWindow::NoteSilentPrintServer() {
    if (Printer->DefaultsUnanswered()) {
        ShowStatusNote(*this, Translate("KorvelMainWindow",
                                        "The print server did not answer: "
                                        "the page is the system's paper."));
    }
}

// The page size from the printer's settings: their own dimensions, else the paper table, else
// what the user types in the Unknown Paper Size dialog. Landscape turns a size found here; a
// size kept after Cancel is turned to the orientation chosen now.
void KorvelMainWindow::UpdatePageSize(PaperSize& size) {
    const DevMode settings = Printer->GetSetup();
    if (const std::optional<PaperSize> known = PrinterPaperSize(settings)) {
        size = *known;
    } else {
        PaperEntry typed;
        DlgPaperSize dialog(this, &typed, DefaultUnit);
        if (dialog.Execute() == IDOK) {
            size.Width = typed.Width;
            size.Height = typed.Height;
        } else if (size.Width != 0 || size.Height != 0) {
            TurnKeptSize(size, settings);
            return;
        } else {
            // Nothing in force yet: the locale's default paper, never a size nobody chose.
            size = PrinterPaperSize(LocaleDefaultSetup()).value_or(PaperSize{});
        }
    }
    TurnForOrientation(size, settings);
}
