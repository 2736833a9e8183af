// KorvelMainWindow: the preview, drawn by the same drawing of the staves the printout uses.
#include "app/main_window.h"

#include <utility>

#include "drawing/staff_paper.h"
#include "layout/stave_geometry.h"
#include "platform/draw/dc.h"

void KorvelMainWindow::Paint(TDC& dc, bool, const TRect&) {
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(5, 5, Caption);
    DrawStaves(dc);
    // Only once the first page is drawn is the print system loaded and asked.
    if (!std::exchange(PrinterAsked, true)) {
        Printer->AskDefaults();
    }
}

void KorvelMainWindow::DrawStaves(TDC& dc) {
    DrawStaveLines(dc, *Design, *PageSize);
}

bool KorvelMainWindow::DesignFitsPage(PaperSize page, ManuscriptDesign design) const {
    return StavesFitPage(page, design);
}
