// The count's text, read the way an unsigned decimal scan reads it, without wrapping around.
#include "layout/staves_count.h"

#include "layout/fill_page.h"
#include "platform/core/number_at_start.h"

std::string StavesCountText(std::int16_t count) {
    return std::to_string(static_cast<std::uint16_t>(count));
}

bool ReadStavesCount(std::string_view text, std::int16_t& count) {
    return ReadCountField(text, count, kMostStaves);
}

bool ReadCountField(std::string_view text, std::int16_t& count, std::int16_t most) {
    const NumberAtStart number = ReadNumberAtStart(
        text, {.skipped = kScanSpace, .signs = "+", .cap = static_cast<std::uint64_t>(most)});
    if (number.digits == 0) {
        return false;
    }
    count = static_cast<std::int16_t>(number.magnitude);
    return true;
}
