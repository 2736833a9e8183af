// The numbers of the settings file, read and written as the classic program's C library calls
// did ("%d", "%ld" and "%lu" in snprintf and sscanf), so that a file it wrote reads the same
// here and a file written here reads the same there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/number_at_start.h"

// One number as "%ld" or "%lu" scans it from `position` on: white space, an optional sign,
// decimal digits. `position` moves past what was scanned. Nothing when no digit follows.
std::optional<NumberAtStart> ScanNumber(std::string_view text, std::size_t& position);
// A scanned number as "%ld" stores it in a 32-bit long; nothing when it does not fit.
std::optional<std::int32_t> AsLong(NumberAtStart number);
// A scanned number as "%lu" stores it in a 32-bit unsigned long, taken as the signed pattern of
// those bits; nothing when its magnitude does not fit 32 bits.
std::optional<std::int32_t> AsUnsignedLongPattern(NumberAtStart number);

// The first number of `text` as "%ld" reads it; nothing when there is none, or it does not fit.
std::optional<std::int32_t> LongOfText(std::string_view text);
// The profile integer of `text` cut to 16 bits; nothing when the text does not begin with a
// number.
std::optional<std::int16_t> IntOfText(std::string_view text);

// "%d" of a 16-bit integer.
std::string IntText(std::int16_t value);
// "%ld" of a 32-bit long.
std::string LongText(std::int32_t value);
// "%lu" of the 32 bits of `value` taken as unsigned: -1 is "4294967295".
std::string UnsignedLongPatternText(std::int32_t value);
