// The questions a design dialog asks before its OK takes a design that does not fit the page.
#pragma once

#include "layout/design.h"

class DesignWindow;
class TWindow;

// True when `design` fits `page` as `owner` judges it, or when the user, asked over `dialog`
// with OK and Cancel, takes it all the same.
bool DesignTakenOnPage(TWindow& dialog, const DesignWindow& owner, const PaperSize& page,
                       const ManuscriptDesign& design);

// As DesignTakenOnPage, but when some systems of `design` fall below the bottom margin and at
// least one fits, the user is offered the number that fit, with Yes, No and Cancel: Yes sets that
// number in `design` (as Fill page beside the number does), No keeps it as it is, Cancel takes
// nothing (false).
bool DesignTakenOrFilled(TWindow& dialog, const DesignWindow& owner, const PaperSize& page,
                         ManuscriptDesign& design);
