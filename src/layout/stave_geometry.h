// Where the lines of a design fall on a page, how they are drawn, and whether all staves fit.
#pragma once

#include <cstdint>
#include <vector>

#include "layout/design.h"
#include "platform/types.h"

class TDC;

// One ruled line, in hundredths of a millimetre with y growing upward from the page's top left
// corner at `origin`. Positions are computed in 64 bits, so no design wraps around.
struct StaveLine {
    std::int64_t xStart;
    std::int64_t xEnd;
    std::int64_t y;
};

// The pen width of every line, in hundredths of a millimetre (0: the thinnest line).
int StavePenWidth(const ManuscriptDesign& design);

// The lines drawn for `design` on `page`: five a stave, top line first, each kept only when it
// lies strictly above the bottom limit.
std::vector<StaveLine> StaveLines(const ManuscriptDesign& design, const PaperSize& page,
                                  TPoint origin);

// Draws the staves on `dc` in the metric mapping mode, with the page corner at its window origin.
void DrawStaveLines(TDC& dc, const ManuscriptDesign& design, const PaperSize& page);

// True when the bottom line of the last stave lies at or above the bottom limit.
bool StavesFitPage(const PaperSize& page, const ManuscriptDesign& design);
