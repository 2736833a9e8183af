// The question a design dialog asks before its OK takes a design that does not fit the page.
#pragma once

#include "layout/design.h"

class DesignWindow;
class TWindow;

// True when `design` fits `page` as `owner` judges it, or when the user, asked over `dialog`
// with OK and Cancel, takes it all the same.
bool DesignTakenOnPage(TWindow& dialog, const DesignWindow& owner, const PaperSize& page,
                       const ManuscriptDesign& design);
