// The printout of the printer's calibration page, on the paper the page is shown on. It measures
// the printer as it is, so no correction the printer has is applied to it.
#pragma once

#include <string>

#include "layout/design.h"
#include "platform/print/printout.h"

class CalibrationPrintout : public TPrintout {
  public:
    // `paper` is the page in force when each page is drawn (the main window's); not owned.
    CalibrationPrintout(const std::string& title, const PaperSize& paper);

    void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) override;
    void PrintPage(int page, TRect& rect, unsigned flags) override;

  private:
    const PaperSize& Paper;
};
