// The two shared types of lengths: a length in micrometres and the unit it is shown in.
#pragma once

#include <cstdint>

// A length in whole micrometres (1000 a millimetre, 25400 an inch).
using Distance = std::int32_t;
// The unit lengths are shown in: 0 millimetres, 1 centimetres, 2 inches; any other acts as 0.
using UnitCode = std::int16_t;
