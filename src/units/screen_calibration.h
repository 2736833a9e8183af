// A screen's calibration: the factor that makes a line drawn at a stated length measure that
// length on the glass, found from what a ruler says of it.
#pragma once

#include <optional>

#include "units/distance.h"

// The line the user measures: the longest of 100, 50 and 20 mm (4, 2 and 1 in when lengths are
// shown in inches) that `room` holds, else the shortest; the longer, the finer the reading.
Distance CalibrationLength(UnitCode unit, Distance room);

// Whether `factor` is a correction a calibration can have made, so one kept in a file can be
// trusted: from a quarter to four times the screen's own figure.
bool PlausibleCorrection(double factor);

// The correction that makes a line drawn at `stated` measure `stated`, when it measured
// `measured` with `current` in force; nothing for a measurement under half or over twice the
// stated length, which no screen is that far off, or a result PlausibleCorrection refuses.
std::optional<double> CorrectionFromMeasurement(double current, Distance stated, Distance measured);
