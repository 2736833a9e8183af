// KorvelMainWindow: Settings > Calibrate printer. The calibration page is printed through the
// Print dialog, so the user sees and chooses the printer it goes to: the queue the page came out
// of is the one the measurement is of, and the one whose correction is kept.
#include "app/main_window.h"

#include <algorithm>
#include <string>

#include "app/calibration_printout.h"
#include "app/dialogs/printer_calibration_dialog.h"
#include "drawing/calibration_page.h"
#include "platform/core/lower_case.h"
#include "platform/core/translation.h"
#include "platform/ui/application.h"
#include "platform/ui/system.h"
#include "resources/ids.h"
#include "units/printer_calibration.h"

namespace {

std::string CorrectionFailure() {
    return Translate("KorvelMainWindow",
                     "The printer's correction could not be saved to \"%s\": %s");
}

}  // namespace

void KorvelMainWindow::CmCalibratePrinter() {
    CalibrationPrintout printout(CalibrationPageTitle(), *PageSize);
    if (!Printer->Print(this, printout, true)) {
        return;
    }
    const std::string queue = Printer->QueueName();
    if (queue.empty()) {
        MessageBox(Translate("KorvelMainWindow",
                             "The calibration page was written to a PDF file. A file is always "
                             "true to size and needs no correction: print the page on a printer "
                             "to calibrate it."),
                   GetApplicationObject()->GetName(), MB_OK | MB_ICONASTERISK);
        return;
    }
    int ended = IDCANCEL;
    PrinterCorrection correction;
    {
        DlgCalibratePrinter dialog(this, DefaultUnit, queue,
                                   RulersFor(PageSize->Width, PageSize->Height));
        ended = dialog.Execute();
        correction = dialog.GetCorrection();
    }
    if (ended == IDOK) {
        SetPrinterCorrection(queue, correction);
        Saving.Save(CorrectionFailure(), [&](SettingsFile& settings) {
            return settings.WritePrinterCorrection({queue, correction});
        });
    } else if (ended == IDC_PRINTER_RESET) {
        ForgetPrinterCorrection(queue);
        Saving.Save(CorrectionFailure(), [&](SettingsFile& settings) {
            return settings.RemovePrinterCorrection(queue);
        });
    }
}

std::optional<PrinterCorrection> KorvelMainWindow::PrinterCorrectionOf(
    const std::string& queue) const {
    const auto found = std::find_if(
        PrinterCorrections.begin(), PrinterCorrections.end(),
        [&](const QueueCorrection& entry) { return SameNameInAnyCase(entry.queue, queue); });
    if (found == PrinterCorrections.end()) {
        return std::nullopt;
    }
    return found->correction;
}

void KorvelMainWindow::SetPrinterCorrection(const std::string& queue,
                                            const PrinterCorrection& correction) {
    ForgetPrinterCorrection(queue);
    PrinterCorrections.push_back({queue, correction});
}

void KorvelMainWindow::ForgetPrinterCorrection(const std::string& queue) {
    std::erase_if(PrinterCorrections, [&](const QueueCorrection& entry) {
        return SameNameInAnyCase(entry.queue, queue);
    });
}
