// The count's text, read the way an unsigned decimal scan reads it, without wrapping around.
#include "layout/staves_count.h"

#include <algorithm>

#include "layout/fill_page.h"

std::string StavesCountText(std::int16_t count) {
    return std::to_string(static_cast<std::uint16_t>(count));
}

bool ReadStavesCount(std::string_view text, std::int16_t& count) {
    std::size_t at = text.find_first_not_of(" \t\n\v\f\r");
    if (at == std::string_view::npos) {
        return false;
    }
    if (text[at] == '+') {
        ++at;
    }
    long long value = 0;
    std::size_t digits = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits) {
        value = std::min<long long>(value * 10 + (text[at] - '0'), kMostStaves);
    }
    if (digits == 0) {
        return false;
    }
    count = static_cast<std::int16_t>(value);
    return true;
}
