// DlgCalibrateScreen: the line is as long as its area allows of the usual lengths, and the
// measurement is read in the default unit like every length box.
#include "app/dialogs/screen_calibration_dialog.h"

#include <array>
#include <optional>

#include "app/dialogs/length_box.h"
#include "platform/ui/application.h"
#include "platform/ui/screen_resolution.h"
#include "platform/ui/system.h"
#include "resources/ids.h"
#include "resources/messages.h"
#include "units/distance_text.h"
#include "units/screen_calibration.h"
#include "units/unit_code.h"
#include "units/validator.h"

DlgCalibrateScreen::DlgCalibrateScreen(TWindow* parent, UnitCode defaultUnit)
    : TDialog(parent, DIALOG_CALIBRATE), DefaultUnit(defaultUnit) {
    Line = std::make_unique<CalibrationLine>(this, IDC_CALIBRATION_LINE);
    LengthText = std::make_unique<TControl>(this, IDC_CALIBRATION_LENGTH);
    Measured = std::make_unique<TEdit>(this, IDC_MEASURED_LENGTH, kBoxTextLength);
    Measured->SetValidator(std::make_unique<KorvelValidator>());
}

DlgCalibrateScreen::~DlgCalibrateScreen() {
    Line.reset();
    LengthText.reset();
    Measured.reset();
}

TCommandHandler DlgCalibrateScreen::Find(unsigned id) {
    static constexpr std::array<TCommandEntry<DlgCalibrateScreen>, 2> kCommands{{
        {IDC_CALIBRATION_RESET, &DlgCalibrateScreen::CmReset},
        {IDHELP, &DlgCalibrateScreen::CmHelp},
    }};
    return FindInTableOrBase<TDialog>(this, kCommands, id);
}

// The room is measured at the scale the line is drawn at, the calibration in force included.
void DlgCalibrateScreen::SetupWindow() {
    TDialog::SetupWindow();
    TRect area;
    GetClientRect(Line->GetHandle(), &area);
    const ScreenResolution resolution = ScreenResolutionOf(Line->GetHandle());
    const auto room = static_cast<Distance>(
        area.right * static_cast<double>(MicrometresPer(kInchUnit)) / resolution.x);
    const Distance length = CalibrationLength(DefaultUnit, room);
    Line->SetLength(length);
    LengthText->SetWindowText(
        LoadFilledMessage(IDS_CALIBRATION_LENGTH, {FormatDistance(length, DefaultUnit)}));
    // The box holds a length from the start, as every length box does: the user corrects the
    // figure, and moving through the dialog finds nothing to refuse.
    Measured->SetWindowText(FormatDistance(length, DefaultUnit));
}

bool DlgCalibrateScreen::CanClose() {
    if (!TDialog::CanClose()) {
        return false;
    }
    Distance measured = 0;
    ReadLengthBox(*Measured, measured, DefaultUnit);
    const Distance stated = Line->GetLength();
    // The screen the line is on now is the one the ruler was laid on.
    const std::string screen = ScreenKeyOf(Line->GetHandle());
    const std::optional<double> correction =
        CorrectionFromMeasurement(ScreenCorrection(screen), stated, measured);
    if (!correction) {
        MessageBox(
            LoadFilledMessage(IDS_MEASUREMENT_REFUSED, {FormatDistance(stated, DefaultUnit),
                                                        FormatDistance(measured, DefaultUnit)}),
            GetApplicationObject()->GetName(), MB_OK | MB_ICONEXCLAMATION);
        Measured->SetFocus();
        return false;
    }
    Screen = screen;
    Correction = *correction;
    return true;
}

void DlgCalibrateScreen::CmReset() {
    Screen = ScreenKeyOf(Line->GetHandle());
    Destroy(IDC_CALIBRATION_RESET);
}

void DlgCalibrateScreen::CmHelp() {
    Help.ShowKeyword(GetHandle(), "calibrate screen");
}

void DlgCalibrateScreen::Destroy(int retVal) {
    Help.QuitIfUsed(GetHandle());
    TDialog::Destroy(retVal);
}
