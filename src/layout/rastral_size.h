// Staff sizes by their traditional rastral numbers, 0 (the largest) to 8 (the smallest): a way to
// choose the space between lines, which the design keeps as the length it gives.
#pragma once

#include <optional>

#include "units/distance.h"

inline constexpr int kLargestRastral = 0;
inline constexpr int kSmallestRastral = 8;

// The staff height of rastral `number`, from its top line to its bottom one; nothing for a number
// outside 0 to 8.
std::optional<Distance> RastralStaffHeight(int number);
// The space between the lines of a five-line staff of rastral `number`: a quarter of its height.
std::optional<Distance> RastralLineSpacing(int number);
// The rastral number whose line spacing is exactly `betweenLines`, if there is one.
std::optional<int> RastralOfLineSpacing(Distance betweenLines);
