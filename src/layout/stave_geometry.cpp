// Stave geometry in whole hundredths of a millimetre, and the fit check in micrometres.
#include "layout/stave_geometry.h"

#include <algorithm>
#include <limits>

#include "platform/dc.h"

namespace {

// A drawing position: lines this far away are off every page, so clamping them is harmless.
std::int32_t ToDevice(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

int StavePenWidth(const ManuscriptDesign& design) {
    return std::max(0, design.LineWidth / 10);
}

std::vector<StaveLine> StaveLines(const ManuscriptDesign& design, const PaperSize& page,
                                  TPoint origin) {
    const std::int64_t ox = static_cast<std::int16_t>(origin.x);
    const std::int64_t oy = static_cast<std::int16_t>(origin.y);
    const std::int64_t W = page.Width / 10;
    const std::int64_t H = page.Height / 10;
    const std::int64_t L = design.MarginLeft / 10;
    const std::int64_t R = design.MarginRight / 10;
    const std::int64_t T = design.MarginTop / 10;
    const std::int64_t B = design.MarginBottom / 10;
    const std::int64_t G = design.BetweenLines / 10;
    // The pitch is summed in micrometres before it is divided, so it keeps its odd micrometres.
    const std::int64_t P =
        design.AddStaffWidth == 1
            ? (std::int64_t{design.BetweenStaves} + 4 * std::int64_t{design.BetweenLines}) / 10
            : design.BetweenStaves / 10;

    const std::int64_t xStart = ox + L;
    const std::int64_t xEnd = ox + W - R;
    const std::int64_t yLimit = oy - H + B;

    std::vector<StaveLine> lines;
    for (std::int64_t stave = 0; stave < design.NumberStaves; ++stave) {
        for (std::int64_t line = 0; line < 5; ++line) {
            const std::int64_t y = oy - T - stave * P - line * G;
            if (y > yLimit) {
                lines.push_back({xStart, xEnd, y});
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
        dc.MoveTo(ToDevice(line.xStart), ToDevice(line.y));
        dc.LineTo(ToDevice(line.xEnd), ToDevice(line.y));
    }
    dc.RestorePen();
}

bool StavesFitPage(const PaperSize& page, const ManuscriptDesign& design) {
    const std::int64_t available =
        std::int64_t{page.Height} - design.MarginTop - design.MarginBottom;
    const std::int64_t n = std::int64_t{design.NumberStaves} - 1;
    std::int64_t needed =
        std::int64_t{design.BetweenStaves} * n + 4 * std::int64_t{design.BetweenLines};
    if (design.AddStaffWidth == 1) {
        needed += 4 * std::int64_t{design.BetweenLines} * n;
    }
    return available >= needed;
}
