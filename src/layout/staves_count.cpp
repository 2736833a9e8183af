// The count's text, read the way an unsigned decimal scan reads it, without wrapping around.
#include "layout/staves_count.h"

#include "layout/fill_page.h"
#include "platform/core/number_at_start.h"

std::string StavesCountText(std::int16_t count) {
    return std::to_string(static_cast<std::uint16_t>(count));
}

bool ReadStavesCount(std::string_view text, std::int16_t& count) {
    const NumberAtStart number =
        ReadNumberAtStart(text, {.skipped = kScanSpace, .signs = "+", .cap = kMostStaves});
    if (number.digits == 0) {
        return false;
    }
    count = static_cast<std::int16_t>(number.magnitude);
    return true;
}
