// The Calibrate Printer dialog: the four lengths the user measured on the calibration page that
// a print queue printed, typed in the default unit. OK gives the queue's correction that they
// show; Reset ends the dialog with IDC_PRINTER_RESET, for the queue's jobs as they are again.
#pragma once

#include <memory>
#include <string>

#include "platform/core/printer_correction.h"
#include "platform/help/window_help.h"
#include "platform/ui/dialog.h"
#include "platform/ui/edit.h"
#include "resources/program_paths.h"
#include "units/distance.h"
#include "units/printer_calibration.h"

class DlgCalibratePrinter : public TDialog {
  public:
    // `queue` is the printer the page came from, `rulers` the rulers drawn on it.
    DlgCalibratePrinter(TWindow* parent, UnitCode defaultUnit, std::string queue,
                        CalibrationRulers rulers);
    ~DlgCalibratePrinter() override;

    // Lengths that show more than a printer can be off are refused with a message saying so.
    bool CanClose() override;
    void Destroy(int retVal = IDCANCEL) override;
    TCommandHandler Find(unsigned id) override;

    void CmReset();
    void CmHelp();

    // After OK: the correction the measurement shows.
    const PrinterCorrection& GetCorrection() const { return Correction; }

  protected:
    void SetupWindow() override;

  private:
    std::unique_ptr<TControl> Measured;
    std::unique_ptr<TEdit> Across;
    std::unique_ptr<TEdit> Down;
    std::unique_ptr<TEdit> FromLeft;
    std::unique_ptr<TEdit> FromTop;
    UnitCode DefaultUnit;
    std::string Queue;
    CalibrationRulers Rulers;
    PrinterCorrection Correction;
    WindowHelp Help{HelpFilePath};
};
