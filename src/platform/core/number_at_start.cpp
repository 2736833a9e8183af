// Reading the number at the start of a text, shared by the profile, the validators, the
// distance text, the count of staves and the exporter's options.
#include "number_at_start.h"

#include <algorithm>
#include <cassert>

NumberAtStart ReadNumberAtStart(std::string_view text, const NumberRules& rules, std::size_t from) {
    // Below this, magnitude × 10 + 9 stays inside 64 bits.
    assert(!rules.cap || *rules.cap <= 1'000'000'000'000'000'000u);
    NumberAtStart number;
    std::size_t at = std::min(text.find_first_not_of(rules.skipped, from), text.size());
    if (at < text.size() && rules.signs.find(text[at]) != std::string_view::npos) {
        number.negative = text[at] == '-';
        ++at;
    }
    for (; at < text.size() && IsDecimalDigit(text[at]); ++at, ++number.digits) {
        number.magnitude = number.magnitude * 10u + static_cast<unsigned>(text[at] - '0');
        if (rules.cap) {
            number.magnitude = std::min(number.magnitude, *rules.cap);
        }
    }
    number.end = at;
    return number;
}
