// FormatDistance and ParseDistance: exact integer conversions between micrometres and text.
#include "units/distance_text.h"

#include <cassert>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "platform/core/number_at_start.h"

namespace {

constexpr std::int64_t kLargestDistance = std::numeric_limits<Distance>::max();

// Room for a sign, the integer part of the largest magnitude in millimetres, a point, four
// fraction digits, the suffix and the terminator.
constexpr std::size_t kLongestText = 32;

bool IsBlank(char c) {
    return c == ' ';
}
// Many locales write a decimal comma; read as anything else, "0,2 mm" would lose its fraction
// or its meaning.
bool IsDecimalPoint(char c) {
    return c == '.' || c == ',';
}

// The length in ten-thousandths of the unit; wider than 32 bits, since d × 100 is.
std::int64_t TenThousandths(std::int64_t magnitude, UnitCode unit) {
    // The rounding below is to the nearest only for a length of no sign.
    assert(magnitude >= 0);
    if (unit == kCentimetreUnit) {
        return magnitude;
    }
    if (unit == kInchUnit) {
        // d × 100 is even, so the remainder is never exactly half of 254: no tie to break.
        const std::int64_t scaled = magnitude * 100;
        return scaled / 254 + (scaled % 254 >= 127 ? 1 : 0);
    }
    return magnitude * 10;
}

// Micrometres per unit for a unit word; 0 for a word that names no unit.
std::int64_t Factor(std::string_view word, UnitCode defaultUnit) {
    if (word.empty()) {
        return MicrometresPer(defaultUnit);
    }
    const std::optional<UnitCode> unit = UnitOfWord(word);
    return unit ? MicrometresPer(*unit) : 0;
}

// floor(factor × 0.d1d2…dn) for any number of digits, exact: folding from the last digit keeps
// every step below 10 × factor, and floor((a + floor(y)) / 10) equals floor((a + y) / 10).
std::int64_t FractionTimes(std::string_view digits, std::int64_t factor) {
    std::int64_t value = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        assert(IsDecimalDigit(*it));
        value = ((*it - '0') * factor + value) / 10;
    }
    return value;
}

}  // namespace

bool FormatDistance(char* buffer, std::size_t capacity, Distance d, UnitCode unit) {
    char text[kLongestText];
    std::size_t length = 0;
    std::int64_t magnitude = d;
    if (magnitude < 0) {
        text[length++] = '-';
        magnitude = -magnitude;
    }

    const std::int64_t t = TenThousandths(magnitude, unit);
    std::int64_t whole = t / 10000;
    const int fraction = static_cast<int>(t % 10000);

    char digits[20];
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    while (count > 0) {
        text[length++] = digits[--count];
    }

    if (fraction != 0) {
        text[length++] = '.';
        int rest = fraction;
        for (int place = 1000; place >= 1; place /= 10) {
            text[length++] = static_cast<char>('0' + rest / place);
            rest %= place;
        }
        while (text[length - 1] == '0') {
            --length;
        }
    }

    const std::string_view word = UnitWord(unit);
    text[length++] = ' ';
    std::memcpy(text + length, word.data(), word.size());
    length += word.size();
    // The longest text ("-2147483.648 mm") leaves room for its terminator in `text`.
    assert(length < kLongestText);

    if (buffer == nullptr || capacity == 0) {
        return false;
    }
    const std::size_t copied = length < capacity ? length : capacity - 1;
    std::memcpy(buffer, text, copied);
    buffer[copied] = '\0';
    return copied == length;
}

std::string FormatDistance(Distance d, UnitCode unit) {
    char text[kLongestText];
    FormatDistance(text, sizeof text, d, unit);
    return text;
}

bool ParseDistance(Distance& result, std::string_view text, UnitCode defaultUnit) {
    // Any whole number above this overflows a Distance in every unit, so reading stops growing
    // there and the product stays well inside 64 bits.
    constexpr std::int64_t kWholeCap = kLargestDistance + 1;

    std::size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < text.size() && IsBlank(text[at])) {
            ++at;
        }
    };

    skipBlanks();
    const NumberAtStart whole = ReadNumberAtStart(text, {.signs = "", .cap = kWholeCap}, at);
    at = whole.end;
    bool anyDigit = whole.digits != 0;

    std::string_view fractionDigits;
    if (at < text.size() && IsDecimalPoint(text[at])) {
        ++at;
        const std::size_t fractionStart = at;
        while (at < text.size() && IsDecimalDigit(text[at])) {
            ++at;
        }
        fractionDigits = text.substr(fractionStart, at - fractionStart);
        anyDigit = anyDigit || !fractionDigits.empty();
    }
    if (!anyDigit) {
        return false;
    }

    skipBlanks();
    const std::size_t wordStart = at;
    while (at < text.size() && !IsBlank(text[at])) {
        ++at;
    }
    const std::string_view word = text.substr(wordStart, at - wordStart);
    skipBlanks();
    if (at != text.size()) {
        return false;
    }

    const std::int64_t factor = Factor(word, defaultUnit);
    if (factor == 0) {
        return false;
    }
    const std::int64_t length =
        static_cast<std::int64_t>(whole.magnitude) * factor + FractionTimes(fractionDigits, factor);
    if (length > kLargestDistance) {
        return false;
    }
    result = static_cast<Distance>(length);
    return true;
}
