// A document to print: a title, page information and the drawing of each page.
#pragma once

#include <string>

#include "platform/core/types.h"

class TDC;

class TPrintout {
  public:
    explicit TPrintout(std::string title);
    virtual ~TPrintout() = default;
    TPrintout(const TPrintout&) = delete;
    TPrintout& operator=(const TPrintout&) = delete;

    virtual void SetPrintParams(TDC* dc, TPoint pageSize);
    virtual void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage);
    virtual void BeginPrinting() {}
    virtual void BeginDocument(int startPage, int endPage, unsigned flags);
    virtual bool HasPage(int pageNumber);
    virtual void PrintPage(int page, TRect& rect, unsigned flags) = 0;
    virtual void EndDocument() {}
    virtual void EndPrinting() {}

    const std::string& GetTitle() const { return Title; }

    bool Banding = false;
    bool ForceAllBands = true;
    // Drawn through the correction of the print queue it goes to, when the queue has one; off for
    // a page that measures the printer itself.
    bool Corrected = true;

  protected:
    std::string Title;
    TDC* DC = nullptr;
    TPoint PageSize;
};
