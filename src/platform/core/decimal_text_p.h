// Numbers in page files: a whole number of small units written in a larger one, exactly.
#pragma once

#include <cstdint>
#include <string>

// `scaled` divided by 10 to the power `decimals`, without trailing zeros: (5952756, 4) is
// "595.2756", (210000, 3) is "210", (-25, 1) is "-2.5".
std::string DecimalText(std::int64_t scaled, int decimals);

// Appends the digits of `value`, with its sign.
void AppendWhole(std::string& out, std::int64_t value);

// `value` times `numerator` over `denominator`, to the nearest whole number, halves away from
// zero; `denominator` is positive.
std::int64_t ScaleRounded(std::int64_t value, std::int64_t numerator, std::int64_t denominator);
