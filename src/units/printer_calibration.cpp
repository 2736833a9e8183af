// The correction from the calibration page's measurement: the rulers give the scale, the marks
// the shift that remains once the scale is taken out.
#include "units/printer_calibration.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

namespace {

constexpr Distance kLongestAcross = 150000;
constexpr Distance kLongestDown = 200000;
constexpr Distance kCentimetre = 10000;
// Across: a margin of 30 mm each side for the down ruler's numbers and the edge marks. Down: the
// across ruler above the down one, and 24 mm under it for the bottom mark.
constexpr Distance kRoomAcross = 60000;
constexpr Distance kRoomDown = 79000;

constexpr double kLeastScale = 0.9;
constexpr double kMostScale = 1.1;
constexpr Distance kMostShift = 10000;

Distance WholeCentimetres(Distance room, Distance longest) {
    return std::clamp<Distance>(room / kCentimetre * kCentimetre, kCentimetre, longest);
}

}  // namespace

CalibrationRulers RulersFor(Distance paperWidth, Distance paperHeight) {
    return {WholeCentimetres(paperWidth - kRoomAcross, kLongestAcross),
            WholeCentimetres(paperHeight - kRoomDown, kLongestDown)};
}

bool PlausiblePrinterCorrection(const PrinterCorrection& correction) {
    const auto scaleFits = [](double scale) { return scale >= kLeastScale && scale <= kMostScale; };
    const auto shiftFits = [](Distance shift) { return std::abs(shift) <= kMostShift; };
    return scaleFits(correction.scaleAcross) && scaleFits(correction.scaleDown) &&
           shiftFits(correction.shiftAcross) && shiftFits(correction.shiftDown);
}

PrinterCorrection MeasuredCorrection(const CalibrationRulers& rulers,
                                     const PrinterMeasurement& measured) {
    assert(rulers.across > 0 && rulers.down > 0);
    PrinterCorrection correction;
    correction.scaleAcross = static_cast<double>(measured.across) / rulers.across;
    correction.scaleDown = static_cast<double>(measured.down) / rulers.down;
    // A mark drawn kEdgeMarkDistance in lands scale times that, plus the shift.
    const auto shift = [](Distance found, double scale) {
        const double shifted = found - scale * kEdgeMarkDistance;
        return static_cast<Distance>(std::lround(std::clamp(shifted, -1e9, 1e9)));
    };
    correction.shiftAcross = shift(measured.fromLeft, correction.scaleAcross);
    correction.shiftDown = shift(measured.fromTop, correction.scaleDown);
    return correction;
}
