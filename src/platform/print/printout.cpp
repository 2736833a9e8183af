// The printout's defaults: one page, no page numbers to choose from.
#include "printout.h"

TPrintout::TPrintout(std::string title) : Title(std::move(title)) {}

void TPrintout::SetPrintParams(TDC* dc, TPoint pageSize) {
    DC = dc;
    PageSize = pageSize;
}

void TPrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) {
    minPage = 1;
    maxPage = 1;
    selFromPage = 0;
    selToPage = 0;
}

void TPrintout::BeginDocument(int, int, unsigned) {}

bool TPrintout::HasPage(int pageNumber) {
    return pageNumber == 1;
}
