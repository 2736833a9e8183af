// The two shared types of lengths: a length in micrometres and the unit it is shown in.
#pragma once

#include <cstdint>

#include "units/unit_code.h"

// A length in whole micrometres (1000 a millimetre, 25400 an inch).
using Distance = std::int32_t;
