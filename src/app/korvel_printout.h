// The printout of one page of manuscript paper, drawn like the preview.
#pragma once

#include <string>

#include "app/page_drawer.h"
#include "platform/print/printout.h"

class KorvelPrintout : public TPrintout {
  public:
    // `window` draws the page (the main window); it is not owned.
    KorvelPrintout(const std::string& title, PageDrawer* window);

    // No page numbers and no selection to choose from.
    void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) override;
    // Draws the whole page on every call, whatever the band.
    void PrintPage(int page, TRect& rect, unsigned flags) override;

  private:
    PageDrawer* Window;
};
