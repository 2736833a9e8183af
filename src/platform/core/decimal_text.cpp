// Decimal text by integer arithmetic, so a length is written as exactly as it is held.
#include "decimal_text_p.h"

#include <charconv>

std::string DecimalText(std::int64_t scaled, int decimals) {
    std::string text = std::to_string(scaled < 0 ? -scaled : scaled);
    if (decimals > 0) {
        if (text.size() <= static_cast<std::size_t>(decimals)) {
            text.insert(0, static_cast<std::size_t>(decimals) + 1 - text.size(), '0');
        }
        text.insert(text.size() - static_cast<std::size_t>(decimals), 1, '.');
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return scaled < 0 && text != "0" ? "-" + text : text;
}

std::int64_t ScaleRounded(std::int64_t value, std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t product = value * numerator;
    const std::int64_t half = denominator / 2;
    return product >= 0 ? (product + half) / denominator : -((-product + half) / denominator);
}

void AppendWhole(std::string& out, std::int64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}
