// The settings file's numbers in the text the classic C library calls gave and took.
#include "settings/number_codec.h"

#include <cstdio>
#include <limits>

#include "platform/core/profile_text.h"

namespace {

// Ample for any number these formats print.
constexpr int kNumberTextSize = 32;

template <typename Value>
std::string Format(const char* format, Value value) {
    char text[kNumberTextSize];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

// The magnitude is held only far enough to tell that it exceeds 32 bits; a number scanf could
// not represent is not read at all, where scanf's result would be undefined.
std::optional<NumberAtStart> ScanNumber(std::string_view text, std::size_t& position) {
    const NumberAtStart number =
        ReadNumberAtStart(text, {.skipped = kScanSpace, .cap = std::uint64_t{1} << 33}, position);
    position = number.end;
    if (number.digits == 0) {
        return std::nullopt;
    }
    return number;
}

std::optional<std::int32_t> AsLong(NumberAtStart number) {
    const std::int64_t value = number.Value();
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// "4294967295" is -1, and a minus sign negates modulo 2^32 as strtoul does, so "-1" is -1 too.
std::optional<std::int32_t> AsUnsignedLongPattern(NumberAtStart number) {
    if (number.magnitude > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    const auto pattern = static_cast<std::uint32_t>(number.magnitude);
    return static_cast<std::int32_t>(number.negative ? 0u - pattern : pattern);
}

std::optional<std::int32_t> LongOfText(std::string_view text) {
    std::size_t position = 0;
    const std::optional<NumberAtStart> number = ScanNumber(text, position);
    return number ? AsLong(*number) : std::nullopt;
}

// The wrap of the classic 16-bit profile reader; its 0 for unreadable text is told apart here.
std::optional<std::int16_t> IntOfText(std::string_view text) {
    if (ReadNumberAtStart(text).digits == 0) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(ProfileInteger(text));
}

std::string IntText(std::int16_t value) {
    return Format("%d", static_cast<int>(value));
}

std::string LongText(std::int32_t value) {
    return Format("%ld", static_cast<long>(value));
}

std::string UnsignedLongPatternText(std::int32_t value) {
    return Format("%lu", static_cast<unsigned long>(static_cast<std::uint32_t>(value)));
}
