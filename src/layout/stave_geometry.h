// Where the lines of a design fall on a page and whether all staves fit.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "layout/design.h"
#include "platform/core/types.h"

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
// How far below its stave's top line line `line` of stave `stave` lies: whole line spaces on a
// notation stave, the tablature spacing's on a tablature stave, either scaled by a smaller
// stave's size, each rounded once.
std::int64_t LineOffset(const ManuscriptDesign& design, int stave, int line);
// From the top line of stave `stave` to its bottom line.
std::int64_t StaveHeight(const ManuscriptDesign& design, int stave);
// How far below the system's top line the top line of each of its staves lies.
std::array<std::int64_t, kMostStavesInSystem> StaveTops(const ManuscriptDesign& design);
// From the top line of the system's first stave to the bottom line of its last.
std::int64_t SystemHeight(const ManuscriptDesign& design);
// From the top line of one system to the top line of the next.
std::int64_t SystemPitch(const ManuscriptDesign& design);
// The largest room inside a system, from the bottom line of a stave to the top line of the next
// (0 for a system of one stave), and the smallest.
std::int64_t RoomInsideSystem(const ManuscriptDesign& design);
std::int64_t LeastRoomInsideSystem(const ManuscriptDesign& design);
// From the bottom line of one system to the top line of the next.
std::int64_t RoomBetweenSystems(const ManuscriptDesign& design);
// The least room Fill page and a new staff style leave between systems: one line space between
// single staves, and between systems of several staves a quarter more than the largest room
// inside them, so that the eye sees where one system ends.
std::int64_t LeastSystemGap(const ManuscriptDesign& design);

// The pen width of every staff line, in hundredths of a millimetre (0: the thinnest line).
int StavePenWidth(const ManuscriptDesign& design);
// The bar lines' and the system line's pen in hundredths of a millimetre: the style's own width,
// else the staff lines' widened in the proportion of engraving's thin bar line to its staff
// line, 16 to 13, to the nearest hundredth.
int BarLinePenWidth(const ManuscriptDesign& design);

// The lines drawn for `design` on `page`: each stave's lines, system by system, top line first,
// each kept when its exact place lies at or above the bottom limit.
std::vector<StaveLine> StaveLines(const ManuscriptDesign& design, const PaperSize& page,
                                  TPoint origin);

// Whether a design fits its page, and if not, why. Margins that meet or pass each other come
// first: then no line has room at all, whatever else is wrong.
enum class PageFit {
    Fits,
    MarginsMeet,        // left and right, or top and bottom, meet or pass each other
    BelowBottomMargin,  // the lowest lines fall below the bottom limit
};
PageFit CheckPageFit(const PaperSize& page, const ManuscriptDesign& design);

// True when the margins leave room between them and the bottom line of the last system lies at
// or above the bottom limit: exactly when every line is drawn.
bool StavesFitPage(const PaperSize& page, const ManuscriptDesign& design);

// Whether the staves of a styled design stand apart. The classic style is always taken as it is.
enum class SystemSpacing {
    Sound,
    StavesMeet,   // the staves inside a system touch or run into one another
    SystemsMeet,  // systems stand closer than the largest room inside them, or touch
};
SystemSpacing CheckSystemSpacing(const ManuscriptDesign& design);
// Moves a design whose staves or systems run into one another to the nearest sound spacing: two
// line spaces inside a system where its staves met, and between systems the room inside them
// (two line spaces between single staves). Returns false when the design was sound already.
bool MakeSpacingSound(ManuscriptDesign& design);
