// Stave geometry and the fit check, both in micrometres; drawing in hundredths of a millimetre.
#include "layout/stave_geometry.h"

#include <algorithm>
#include <limits>

#include "platform/draw/dc.h"

namespace {

// A drawing position: lines this far away are off every page, so clamping them is harmless.
std::int32_t ToDevice(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Micrometres to hundredths of a millimetre, to the nearest, halves rounded up: the one cut a
// position takes, so that no cut adds up down the page.
std::int64_t ToHundredths(std::int64_t micrometres) {
    const std::int64_t shifted = micrometres + 5;
    return shifted / 10 - (shifted % 10 < 0 ? 1 : 0);
}

}  // namespace

int StavePenWidth(const ManuscriptDesign& design) {
    return std::max(0, design.LineWidth / 10);
}

// Every position is exact in micrometres, measured down from the top edge, and whether a line
// is drawn is decided there too, so the fit check (also in micrometres) agrees with the drawing.
std::vector<StaveLine> StaveLines(const ManuscriptDesign& design, const PaperSize& page,
                                  TPoint origin) {
    const std::int64_t ox = static_cast<std::int16_t>(origin.x);
    const std::int64_t oy = static_cast<std::int16_t>(origin.y);
    const std::int64_t between = design.BetweenLines;
    const std::int64_t pitch =
        std::int64_t{design.BetweenStaves} + (design.AddStaffWidth == 1 ? 4 * between : 0);
    const std::int64_t bottomLimit = std::int64_t{page.Height} - design.MarginBottom;

    const std::int32_t xStart = ToDevice(ox + ToHundredths(design.MarginLeft));
    const std::int32_t xEnd =
        ToDevice(ox + ToHundredths(std::int64_t{page.Width} - design.MarginRight));

    std::vector<StaveLine> lines;
    for (std::int64_t stave = 0; stave < design.NumberStaves; ++stave) {
        for (std::int64_t line = 0; line < 5; ++line) {
            const std::int64_t down = design.MarginTop + stave * pitch + line * between;
            if (down < bottomLimit) {
                lines.push_back({xStart, xEnd, ToDevice(oy - ToHundredths(down))});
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
    dc.RestorePen();
}

PageFit CheckPageFit(const PaperSize& page, const ManuscriptDesign& design) {
    // Sums of two margins can pass 32 bits.
    if (std::int64_t{design.MarginLeft} + design.MarginRight >= page.Width ||
        std::int64_t{design.MarginTop} + design.MarginBottom >= page.Height) {
        return PageFit::MarginsMeet;
    }
    const std::int64_t available =
        std::int64_t{page.Height} - design.MarginTop - design.MarginBottom;
    const std::int64_t n = std::int64_t{design.NumberStaves} - 1;
    std::int64_t needed =
        std::int64_t{design.BetweenStaves} * n + 4 * std::int64_t{design.BetweenLines};
    if (design.AddStaffWidth == 1) {
        needed += 4 * std::int64_t{design.BetweenLines} * n;
    }
    return available >= needed ? PageFit::Fits : PageFit::BelowBottomMargin;
}

bool StavesFitPage(const PaperSize& page, const ManuscriptDesign& design) {
    return CheckPageFit(page, design) == PageFit::Fits;
}
