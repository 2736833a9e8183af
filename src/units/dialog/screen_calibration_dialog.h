// The Calibrate Screen dialog: a line of a stated length drawn at the screen's present scale,
// and a box for what a ruler measures of it. OK gives the correction that makes the two agree;
// Reset ends the dialog with IDC_CALIBRATION_RESET, for the screen's own figure again.
#pragma once

#include <memory>

#include "platform/help/window_help.h"
#include "platform/ui/dialog.h"
#include "platform/ui/edit.h"
#include "resources/program_paths.h"
#include "units/dialog/calibration_line.h"
#include "units/distance.h"

class DlgCalibrateScreen : public TDialog {
  public:
    // `correction` is the calibration in force on the screen; OK replaces it with the new one.
    DlgCalibrateScreen(TWindow* parent, double* correction, UnitCode defaultUnit);
    ~DlgCalibrateScreen() override;

    // A measurement too far from the stated length is refused with a message saying why.
    bool CanClose() override;
    void Destroy(int retVal = IDCANCEL) override;
    TCommandHandler Find(unsigned id) override;

    void CmReset();
    void CmHelp();

  protected:
    void SetupWindow() override;

  private:
    std::unique_ptr<CalibrationLine> Line;
    std::unique_ptr<TControl> LengthText;
    std::unique_ptr<TEdit> Measured;
    double* Correction;
    UnitCode DefaultUnit;
    WindowHelp Help{HelpFilePath};
};
