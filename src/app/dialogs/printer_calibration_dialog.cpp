// DlgCalibratePrinter: the boxes open holding what a true printer gives, so the user corrects the
// figures that differ; each is read in the default unit like every length box.
#include "app/dialogs/printer_calibration_dialog.h"

#include <array>
#include <charconv>
#include <utility>

#include "app/dialogs/length_box.h"
#include "platform/ui/application.h"
#include "platform/ui/system.h"
#include "resources/ids.h"
#include "resources/messages.h"
#include "units/distance_text.h"
#include "units/validator.h"

namespace {

// A scale as the user reads it: "97.3 %".
std::string Percent(double scale) {
    char digits[32];
    const auto written =
        std::to_chars(digits, digits + sizeof digits, scale * 100, std::chars_format::fixed, 1);
    return std::string(digits, written.ptr) + " %";
}

}  // namespace

DlgCalibratePrinter::DlgCalibratePrinter(TWindow* parent, UnitCode defaultUnit, std::string queue,
                                         CalibrationRulers rulers)
    : TDialog(parent, DIALOG_CALIBRATE_PRINTER),
      DefaultUnit(defaultUnit),
      Queue(std::move(queue)),
      Rulers(rulers) {
    Measured = std::make_unique<TControl>(this, IDC_PRINTER_MEASURED);
    for (auto [box, id] : {std::pair{&Across, IDC_PRINTER_ACROSS},
                           {&Down, IDC_PRINTER_DOWN},
                           {&FromLeft, IDC_PRINTER_LEFT},
                           {&FromTop, IDC_PRINTER_TOP}}) {
        *box = std::make_unique<TEdit>(this, id, kBoxTextLength);
        (*box)->SetValidator(std::make_unique<KorvelValidator>());
    }
}

DlgCalibratePrinter::~DlgCalibratePrinter() {
    Measured.reset();
    Across.reset();
    Down.reset();
    FromLeft.reset();
    FromTop.reset();
}

TCommandHandler DlgCalibratePrinter::Find(unsigned id) {
    static constexpr std::array<TCommandEntry<DlgCalibratePrinter>, 2> kCommands{{
        {IDC_PRINTER_RESET, &DlgCalibratePrinter::CmReset},
        {IDHELP, &DlgCalibratePrinter::CmHelp},
    }};
    return FindInTableOrBase<TDialog>(this, kCommands, id);
}

void DlgCalibratePrinter::SetupWindow() {
    TDialog::SetupWindow();
    Measured->SetWindowText(LoadFilledMessage(IDS_PRINTER_MEASURED, {Queue}));
    Across->SetWindowText(FormatDistance(Rulers.across, DefaultUnit));
    Down->SetWindowText(FormatDistance(Rulers.down, DefaultUnit));
    FromLeft->SetWindowText(FormatDistance(kEdgeMarkDistance, DefaultUnit));
    FromTop->SetWindowText(FormatDistance(kEdgeMarkDistance, DefaultUnit));
}

bool DlgCalibratePrinter::CanClose() {
    if (!TDialog::CanClose()) {
        return false;
    }
    PrinterMeasurement measured;
    ReadLengthBox(*Across, measured.across, DefaultUnit);
    ReadLengthBox(*Down, measured.down, DefaultUnit);
    ReadLengthBox(*FromLeft, measured.fromLeft, DefaultUnit);
    ReadLengthBox(*FromTop, measured.fromTop, DefaultUnit);
    const PrinterCorrection found = MeasuredCorrection(Rulers, measured);
    if (!PlausiblePrinterCorrection(found)) {
        MessageBox(LoadFilledMessage(IDS_PRINTER_CORRECTION_REFUSED,
                                     {Percent(found.scaleAcross), Percent(found.scaleDown),
                                      FormatDistance(found.shiftAcross, DefaultUnit),
                                      FormatDistance(found.shiftDown, DefaultUnit)}),
                   GetApplicationObject()->GetName(), MB_OK | MB_ICONEXCLAMATION);
        Across->SetFocus();
        return false;
    }
    Correction = found;
    return true;
}

void DlgCalibratePrinter::CmReset() {
    Destroy(IDC_PRINTER_RESET);
}

void DlgCalibratePrinter::CmHelp() {
    Help.ShowKeyword(GetHandle(), "calibrate printer");
}

void DlgCalibratePrinter::Destroy(int retVal) {
    Help.QuitIfUsed(GetHandle());
    TDialog::Destroy(retVal);
}
