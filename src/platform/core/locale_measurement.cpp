// The locale's measurement system, through the C library's locale data.
#include "platform/core/locale_measurement.h"

#include <langinfo.h>
#include <locale.h>

namespace {
// The value LC_MEASUREMENT holds for a locale that measures in inches (1 is metric).
constexpr char kInches = 2;
}  // namespace

bool LocaleMeasuresInInches() {
    // A locale object of its own, so the program's locale (its numbers above all) stays as it is.
    const locale_t locale = newlocale(LC_MEASUREMENT_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) {
        return false;
    }
    const char* measurement = nl_langinfo_l(_NL_MEASUREMENT_MEASUREMENT, locale);
    const bool inches = measurement != nullptr && measurement[0] == kInches;
    freelocale(locale);
    return inches;
}
