// The printer's calibration page: a ruler across and a ruler down, numbered in centimetres, a
// mark near each edge of the paper at a known distance from it, and what to measure, in the
// user's language. One drawing for the printed page and for korvel-export's.
#pragma once

#include <string>

#include "layout/design.h"

class TDC;

// Draws the calibration page of a sheet of `page` on `dc` in the metric mapping mode, with the
// page corner at its window origin, as DrawStaveLines does.
void DrawCalibrationPage(TDC& dc, const PaperSize& page);
// The page's heading in the user's language, and the title a printed or exported page carries.
std::string CalibrationPageTitle();
