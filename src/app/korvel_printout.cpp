// KorvelPrintout: one page, drawn by the main window's DrawStaves on the printer's context.
#include "app/korvel_printout.h"

KorvelPrintout::KorvelPrintout(const std::string& title, PageDrawer* window)
    : TPrintout(title), Window(window) {}

void KorvelPrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) {
    minPage = 0;
    maxPage = 0;
    selFromPage = 0;
    selToPage = 0;
}

void KorvelPrintout::PrintPage(int, TRect&, unsigned) {
    Window->DrawStaves(*DC);
}
