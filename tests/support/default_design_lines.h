// Where the default design's lines fall on a page read at 254 dots per inch, in pixels of
// 0.1 mm: staves of five lines 2 mm apart, 20 mm from top to top, from a top and left margin of
// one inch.
#pragma once

#include <vector>

inline constexpr int kDefaultTopRow = 254;
inline constexpr int kDefaultFirstColumn = 254;

// The centre rows of the lines of `staves` staves, top first; the last stave has `linesOfLast`
// of its lines.
std::vector<int> DefaultRows(int staves = 2, int linesOfLast = 5);
