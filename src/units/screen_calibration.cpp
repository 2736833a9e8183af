#include "units/screen_calibration.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <functional>

#include "units/unit_code.h"

namespace {
constexpr double kLeastCorrection = 0.25;
constexpr double kMostCorrection = 4.0;
}  // namespace

Distance CalibrationLength(UnitCode unit, Distance room) {
    constexpr std::array<Distance, 3> kMillimetres{100000, 50000, 20000};
    constexpr Distance kInch = MicrometresPer(kInchUnit);
    constexpr std::array<Distance, 3> kInches{4 * kInch, 2 * kInch, kInch};
    // The first that fits is the longest only while each list runs from longest to shortest.
    static_assert(std::is_sorted(kMillimetres.begin(), kMillimetres.end(), std::greater<>()));
    static_assert(std::is_sorted(kInches.begin(), kInches.end(), std::greater<>()));
    const std::array<Distance, 3>& lengths = unit == kInchUnit ? kInches : kMillimetres;
    const auto fits = std::find_if(lengths.begin(), lengths.end(),
                                   [room](Distance length) { return length <= room; });
    return fits != lengths.end() ? *fits : lengths.back();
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
    // Refused above: a measurement under half of a length above 0.
    assert(measured > 0);
    const double correction = current * stated / measured;
    if (!PlausibleCorrection(correction)) {
        return std::nullopt;
    }
    return correction;
}
