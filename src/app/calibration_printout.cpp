// CalibrationPrintout: one page, the calibration page's one drawing on the printer's context.
#include "app/calibration_printout.h"

#include "drawing/calibration_page.h"

CalibrationPrintout::CalibrationPrintout(const std::string& title, const PaperSize& paper)
    : TPrintout(title), Paper(paper) {
    Corrected = false;
}

void CalibrationPrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage,
                                        int& selToPage) {
    minPage = 0;
    maxPage = 0;
    selFromPage = 0;
    selToPage = 0;
}

void CalibrationPrintout::PrintPage(int, TRect&, unsigned) {
    DrawCalibrationPage(*DC, Paper);
}
