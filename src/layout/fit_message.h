// Which message tells the user that a design does not fit its page.
#pragma once

#include "layout/design.h"

// The string that says why `design` does not fit `page`: the margins that meet, else the lines
// below the bottom margin. Callers join it with their own question or advice.
unsigned MisfitMessage(const PaperSize& page, const ManuscriptDesign& design);
