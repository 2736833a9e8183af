// The number of staves as its field holds it: the range a design may take there, and the text
// shown and read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr long kFewestStaves = 1;
inline constexpr long kMostStavesInField = 500;

// The count as the field shows it: an unsigned 16-bit decimal number.
std::string StavesCountText(std::int16_t count);

// An unsigned decimal number after optional blanks and "+"; a number too large for a count reads
// as the largest count. False, with `count` untouched, when there is no digit.
bool ReadStavesCount(std::string_view text, std::int16_t& count);
// The same reading for any count field whose largest value is `most`.
bool ReadCountField(std::string_view text, std::int16_t& count, std::int16_t most);
