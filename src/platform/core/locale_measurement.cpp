// The locale's measurement system, through the C library's locale data.
#include "platform/core/locale_measurement.h"

#include "platform/core/user_locale_p.h"

namespace {
// The value LC_MEASUREMENT holds for a locale that measures in inches (1 is metric).
constexpr char kInches = 2;
}  // namespace

bool LocaleMeasuresInInches() {
    const UserLocale locale(LC_MEASUREMENT_MASK);
    const char* measurement = locale.Text(_NL_MEASUREMENT_MEASUREMENT);
    return measurement != nullptr && measurement[0] == kInches;
}
