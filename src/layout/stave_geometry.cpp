// Stave geometry and the fit check, both in micrometres; drawing in hundredths of a millimetre.
#include "layout/stave_geometry.h"

#include <algorithm>
#include <limits>

#include "layout/drawing_units.h"
#include "layout/system_marks.h"
#include "platform/draw/dc.h"

namespace {

std::int64_t StaveHeight(const ManuscriptDesign& design, int stave) {
    return std::int64_t{design.Style.Staves[stave].Lines - 1} * design.BetweenLines;
}

}  // namespace

std::array<std::int64_t, kMostStavesInSystem> StaveTops(const ManuscriptDesign& design) {
    std::array<std::int64_t, kMostStavesInSystem> tops{};
    for (int stave = 1; stave < design.Style.StaveCount; ++stave) {
        // With AddStaffWidth at 1 the space runs from bottom line to top line, so the height of
        // the stave above is added. Two five-line staves at 2000 with a space of 20000 put the
        // second top at 28000, otherwise at 20000.
        tops[stave] = tops[stave - 1] + design.Style.SystemSpace +
                      (design.AddStaffWidth == 1 ? StaveHeight(design, stave - 1) : 0);
    }
    return tops;
}

std::int64_t SystemHeight(const ManuscriptDesign& design) {
    // A StaveCount of 0 still gives index 0, so the system measures as its first stave.
    const int last = std::clamp<int>(design.Style.StaveCount, 1, kMostStavesInSystem) - 1;
    return StaveTops(design)[last] + StaveHeight(design, last);
}

std::int64_t LeastSystemGap(const ManuscriptDesign& design) {
    std::int64_t gap = design.BetweenLines;
    const auto tops = StaveTops(design);
    for (int stave = 1; stave < design.Style.StaveCount; ++stave) {
        // Taking the upper stave's height off the distance between tops leaves the clear space,
        // whichever way the design measures: 20000 - 8000 = 12000.
        gap = std::max(gap, tops[stave] - tops[stave - 1] - StaveHeight(design, stave - 1));
    }
    return gap;
}

std::int64_t SystemPitch(const ManuscriptDesign& design) {
    // The same switch as in StaveTops, applied to the whole system: its full height is added, not
    // that of one stave.
    return std::int64_t{design.BetweenStaves} +
           (design.AddStaffWidth == 1 ? SystemHeight(design) : 0);
}

int StavePenWidth(const ManuscriptDesign& design) {
    // Micrometres to hundredths of a millimetre, rounded down: 250 gives 25, anything under 10
    // gives 0, and a negative width is held at 0.
    return std::max(0, design.LineWidth / 10);
}

// Every position is exact in micrometres, measured down from the top edge, and whether a line
// is drawn is decided there too, so the fit check (also in micrometres) agrees with the drawing.
std::vector<StaveLine> StaveLines(const ManuscriptDesign& design, const PaperSize& page,
                                  TPoint origin) {
    // The origin is read as signed 16-bit values, as SystemMarks reads it, so lines and marks
    // shift alike.
    const std::int64_t ox = static_cast<std::int16_t>(origin.x);
    const std::int64_t oy = static_cast<std::int16_t>(origin.y);
    const std::int64_t between = design.BetweenLines;
    const std::int64_t pitch = SystemPitch(design);
    const std::int64_t bottomLimit = std::int64_t{page.Height} - design.MarginBottom;
    const auto tops = StaveTops(design);

    const std::int32_t xStart = ToDevice(ox + ToHundredths(design.MarginLeft));
    const std::int32_t xEnd =
        ToDevice(ox + ToHundredths(std::int64_t{page.Width} - design.MarginRight));

    std::vector<StaveLine> lines;
    for (std::int64_t system = 0; system < design.NumberStaves; ++system) {
        for (int stave = 0; stave < design.Style.StaveCount; ++stave) {
            for (std::int64_t line = 0; line < design.Style.Staves[stave].Lines; ++line) {
                // For a top margin of 20000, a pitch of 50000 and a second stave at 20000, the
                // fourth line of the third system lies at 20000 + 100000 + 20000 + 6000 = 146000.
                const std::int64_t down =
                    design.MarginTop + system * pitch + tops[stave] + line * between;
                // A line exactly on the limit is left out. Each line is tested on its own, so a
                // system can be drawn in part.
                if (down < bottomLimit) {
                    // Drawing units grow upward, so the distance down the page is subtracted from
                    // the origin.
                    lines.push_back({xStart, xEnd, ToDevice(oy - ToHundredths(down))});
                }
            }
        }
    }
    return lines;
}

void DrawStaveLines(TDC& dc, const ManuscriptDesign& design, const PaperSize& page) {
    const TPen pen(0, 0, 0, StavePenWidth(design), PS_SOLID);
    dc.SetMapMode(MM_HIMETRIC);
    const TPoint origin = dc.GetWindowOrg();
    const std::vector<StaveLine> lines = StaveLines(design, page, origin);
    dc.SelectObject(pen);
    for (const StaveLine& line : lines) {
        dc.MoveTo(line.xStart, line.y);
        dc.LineTo(line.xEnd, line.y);
    }
    // The marks get the same origin as the lines, and select pens of their own, so the pen is
    // restored only after them.
    DrawSystemMarks(dc, SystemMarks(design, page, origin));
    dc.RestorePen();
}

PageFit CheckPageFit(const PaperSize& page, const ManuscriptDesign& design) {
    // Sums of two margins can pass 32 bits.
    if (std::int64_t{design.MarginLeft} + design.MarginRight >= page.Width ||
        std::int64_t{design.MarginTop} + design.MarginBottom >= page.Height) {
        // Margins that exactly use up the page count as meeting, since no room is left between
        // them.
        return PageFit::MarginsMeet;
    }
    const std::int64_t available =
        std::int64_t{page.Height} - design.MarginTop - design.MarginBottom;
    const std::int64_t n = std::int64_t{design.NumberStaves} - 1;
    // The last system needs only its height, not a full pitch: ten systems with a pitch of 20000
    // and a height of 8000 need 9 * 20000 + 8000 = 188000.
    const std::int64_t needed = SystemPitch(design) * n + SystemHeight(design);
    return available >= needed ? PageFit::Fits : PageFit::BelowBottomMargin;
}

bool StavesFitPage(const PaperSize& page, const ManuscriptDesign& design) {
    return CheckPageFit(page, design) == PageFit::Fits;
}
