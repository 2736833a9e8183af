// The text of a length in millimetres, centimetres or inches, written and read in whole numbers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "units/distance.h"

// Writes `d` in `unit` ("25.4 mm", "2.54 cm", "1 in"), ended by a zero character. Returns false
// only when the text does not fit `capacity`; it is then cut to fit (no caller's buffer is that
// small: the longest text has 15 characters with its terminator).
bool FormatDistance(char* buffer, std::size_t capacity, Distance d, UnitCode unit);
std::string FormatDistance(Distance d, UnitCode unit);

// Reads a length with an optional unit word; a number without one is in `defaultUnit`. The
// decimal point may be a point or a comma ("0,5 mm"), though lengths are written with the point.
// Returns false, leaving `result` as it was, for malformed text and for a length too large for
// a Distance.
bool ParseDistance(Distance& result, std::string_view text, UnitCode defaultUnit);
