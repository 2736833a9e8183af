// Where the lines of a design fall on a page, how they are drawn, and whether all staves fit.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "layout/design.h"
#include "platform/core/types.h"

class TDC;

// One ruled line as drawn, in hundredths of a millimetre with y growing upward from the page's
// top left corner at `origin`. Each position is the exact one in micrometres, computed in 64
// bits and rounded once to the nearest hundredth, so every line lies within 0.005 mm of its
// place however far down the page; one beyond the 32-bit range is held at its edge.
struct StaveLine {
    std::int32_t xStart;
    std::int32_t xEnd;
    std::int32_t y;
};

// A system's measures in micrometres, from the design's line spacing and staff style.
// How far below the system's top line the top line of each of its staves lies.
std::array<std::int64_t, kMostStavesInSystem> StaveTops(const ManuscriptDesign& design);
// From the top line of the system's first stave to the bottom line of its last.
std::int64_t SystemHeight(const ManuscriptDesign& design);
// From the top line of one system to the top line of the next.
std::int64_t SystemPitch(const ManuscriptDesign& design);
// The least room Fill page leaves between systems: one line space, and for a system of several
// staves no less than the widest space inside it, since systems stand further apart than the
// staves within them.
std::int64_t LeastSystemGap(const ManuscriptDesign& design);

// The pen width of every line, in hundredths of a millimetre (0: the thinnest line).
int StavePenWidth(const ManuscriptDesign& design);

// The lines drawn for `design` on `page`: each stave's lines, system by system, top line first,
// each kept only when its exact place lies strictly above the bottom limit.
std::vector<StaveLine> StaveLines(const ManuscriptDesign& design, const PaperSize& page,
                                  TPoint origin);

// Draws the staves and the marks of their systems on `dc` in the metric mapping mode, with the page
// corner at its window origin.
void DrawStaveLines(TDC& dc, const ManuscriptDesign& design, const PaperSize& page);

// Whether a design fits its page, and if not, why. Margins that meet or pass each other come
// first: then no line has room at all, whatever else is wrong.
enum class PageFit {
    Fits,
    MarginsMeet,        // left and right, or top and bottom, meet or pass each other
    BelowBottomMargin,  // the lowest lines fall below the bottom limit
};
PageFit CheckPageFit(const PaperSize& page, const ManuscriptDesign& design);

// True when the margins leave room between them and the bottom line of the last system lies at
// or above the bottom limit: exactly when that line is drawn, or lies on the limit itself
// (which fits but is not drawn).
bool StavesFitPage(const PaperSize& page, const ManuscriptDesign& design);
