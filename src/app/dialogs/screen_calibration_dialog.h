// The Calibrate Screen dialog: a line of a stated length drawn at the present scale of the screen
// the dialog is on, and a box for what a ruler measures of it. OK gives that screen and the
// correction that makes the two agree; Reset ends the dialog with IDC_CALIBRATION_RESET, for the
// screen's own figure again.
#pragma once

#include <memory>
#include <string>

#include "app/dialogs/calibration_line.h"
#include "platform/help/window_help.h"
#include "platform/ui/dialog.h"
#include "platform/ui/edit.h"
#include "resources/program_paths.h"
#include "units/distance.h"

class DlgCalibrateScreen : public TDialog {
  public:
    DlgCalibrateScreen(TWindow* parent, UnitCode defaultUnit);
    ~DlgCalibrateScreen() override;

    // A measurement too far from the stated length is refused with a message saying why.
    bool CanClose() override;
    void Destroy(int retVal = IDCANCEL) override;
    TCommandHandler Find(unsigned id) override;

    void CmReset();
    void CmHelp();

    // Once ended: the screen the line was measured on (or reset for), and after OK its new
    // correction.
    const std::string& GetScreen() const { return Screen; }
    double GetCorrection() const { return Correction; }

  protected:
    void SetupWindow() override;

  private:
    std::unique_ptr<CalibrationLine> Line;
    std::unique_ptr<TControl> LengthText;
    std::unique_ptr<TEdit> Measured;
    UnitCode DefaultUnit;
    std::string Screen;
    double Correction = 1;
    WindowHelp Help{HelpFilePath};
};
