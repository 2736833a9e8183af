// What a printer does to the pages it is given, as its calibration found it: a point drawn x from
// the paper's left edge and y from its top edge lands at scaleAcross * x + shiftAcross,
// scaleDown * y + shiftDown. A job for that printer is drawn through the inverse, so that its
// lines land where they were drawn.
#pragma once

#include <cstdint>

struct PrinterCorrection {
    double scaleAcross = 1;
    double scaleDown = 1;
    std::int32_t shiftAcross = 0;  // micrometres, to the right
    std::int32_t shiftDown = 0;    // micrometres, downward

    friend bool operator==(const PrinterCorrection&, const PrinterCorrection&) = default;
};
