// The one way the program reads a whole number at the start of a text: what may come before
// the digits, which signs count, and whether a long run of digits stops growing or wraps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// A digit is one of the characters 0 to 9, whatever the locale.
constexpr bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

// The white space a C decimal scan passes over before a number.
inline constexpr std::string_view kScanSpace = " \t\n\v\f\r";

// How a caller reads its number. The defaults are the classic profile integer: no blanks, either
// sign, and digits that wrap.
struct NumberRules {
    // Characters passed over before the sign.
    std::string_view skipped = {};
    // The signs that may stand before the digits.
    std::string_view signs = "+-";
    // The magnitude stops growing at `cap` (at most 10^18). Without one the digits accumulate
    // modulo 2^64, so the low 32 bits are the number modulo 2^32.
    std::optional<std::uint64_t> cap = std::nullopt;
};

struct NumberAtStart {
    bool negative = false;
    std::uint64_t magnitude = 0;
    // How many digits were read; 0 when the text holds no number there.
    std::size_t digits = 0;
    // Where the text goes on: after the digits, or after what was skipped and the sign.
    std::size_t end = 0;

    // The signed value of a capped magnitude.
    std::int64_t Value() const {
        return negative ? -static_cast<std::int64_t>(magnitude)
                        : static_cast<std::int64_t>(magnitude);
    }
};

// Reads the number at `from` in `text` by `rules`.
NumberAtStart ReadNumberAtStart(std::string_view text, const NumberRules& rules = {},
                                std::size_t from = 0);
