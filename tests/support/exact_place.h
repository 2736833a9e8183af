// Where a classic design's lines belong, reckoned apart from the geometry that places them.
#pragma once

#include <cstdint>

#include "layout/design.h"

// Where line `line` of stave `stave` belongs, in micrometres below the top edge.
inline std::int64_t ExactPlace(const ManuscriptDesign& design, int stave, int line) {
    const std::int64_t pitch =
        std::int64_t{design.BetweenStaves} +
        (design.AddStaffWidth == 1 ? 4 * std::int64_t{design.BetweenLines} : 0);
    return design.MarginTop + stave * pitch + line * std::int64_t{design.BetweenLines};
}
