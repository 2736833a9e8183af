#include "units/screen_calibration.h"

namespace {
constexpr Distance kCalibrationMillimetres = 100000;
constexpr Distance kCalibrationInches = 4 * 25400;
constexpr double kLeastCorrection = 0.25;
constexpr double kMostCorrection = 4.0;
}  // namespace

Distance CalibrationLength(UnitCode unit) {
    return unit == kInchUnit ? kCalibrationInches : kCalibrationMillimetres;
}

bool PlausibleCorrection(double factor) {
    return factor >= kLeastCorrection && factor <= kMostCorrection;
}

std::optional<double> CorrectionFromMeasurement(double current, Distance stated,
                                                Distance measured) {
    // In 64 bits: twice a length may not fit a Distance.
    const std::int64_t wide = measured;
    if (stated <= 0 || 2 * wide < stated || wide > 2 * std::int64_t{stated}) {
        return std::nullopt;
    }
    const double correction = current * stated / measured;
    if (!PlausibleCorrection(correction)) {
        return std::nullopt;
    }
    return correction;
}
