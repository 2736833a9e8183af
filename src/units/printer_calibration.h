// A printer's calibration: the rulers and edge marks of the calibration page, and the correction
// found from what the user measured of them.
#pragma once

#include "platform/core/printer_correction.h"
#include "units/distance.h"

// Each edge mark stands this far inside its edge of the paper.
inline constexpr Distance kEdgeMarkDistance = 20000;

// The rulers' lengths on a sheet: 150 mm across and 200 mm down, shortened to whole centimetres
// on paper too small to hold them with room for the marks and the numbers.
struct CalibrationRulers {
    Distance across = 0;
    Distance down = 0;
};
CalibrationRulers RulersFor(Distance paperWidth, Distance paperHeight);

// What the user measured of the printed page.
struct PrinterMeasurement {
    Distance across = 0;    // the ruler across
    Distance down = 0;      // the ruler down
    Distance fromLeft = 0;  // the left mark from the paper's left edge
    Distance fromTop = 0;   // the top mark from the paper's top edge
};

// Whether `correction` is one a printer can plausibly need: a scale from 0.9 to 1.1 each way and
// a shift of at most 10 mm each way. A stored one outside is not trusted.
bool PlausiblePrinterCorrection(const PrinterCorrection& correction);

// The correction that the measurement of a page with `rulers` (both positive) shows, plausible or
// not.
PrinterCorrection MeasuredCorrection(const CalibrationRulers& rulers,
                                     const PrinterMeasurement& measured);
