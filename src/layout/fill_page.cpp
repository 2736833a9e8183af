// Fill page in whole micrometres, computed in 64 bits so that no design wraps around; every
// division truncates toward zero.
#include "layout/fill_page.h"

#include <algorithm>
#include <limits>

#include "layout/page_text_room.h"
#include "layout/stave_geometry.h"

bool FillSpace(ManuscriptDesign& design, const PaperSize& page) {
    const std::int64_t lineSpace = design.BetweenLines;
    // A system reaches down to its lyric line; the gap is reckoned from there.
    const std::int64_t height = SystemHeight(design) + LyricReach(design);
    const std::int64_t least = LeastSystemGap(design);
    if (lineSpace == 0 || height + least <= 0) {
        return false;
    }
    const std::int64_t usable = StavesHeight(design, page);
    // The classic stave has always counted one stave for every five line spaces; a system counts
    // as many as fit with the least gap between them.
    const std::int64_t cap = design.Style == StaffStyle{} ? usable / (height + least)
                                                          : (usable + least) / (height + least);
    const std::int64_t staves = std::min<std::int64_t>(design.NumberStaves, cap);
    if (staves < 2) {
        return false;
    }
    // From the bottom line of one system to the top line of the next; the last system's bottom
    // line lies on the bottom limit or just above it, and is drawn.
    const std::int64_t space = (usable - staves * height) / (staves - 1);
    const std::int64_t betweenStaves =
        design.AddStaffWidth == 1 ? space + LyricReach(design) : space + height;
    if (betweenStaves < std::numeric_limits<Distance>::min() ||
        betweenStaves > std::numeric_limits<Distance>::max()) {
        return false;
    }
    design.NumberStaves = static_cast<std::int16_t>(staves);
    design.BetweenStaves = static_cast<Distance>(betweenStaves);
    return true;
}

bool FillStaves(ManuscriptDesign& design, const PaperSize& page) {
    const std::int64_t staveHeight = SystemHeight(design);
    const std::int64_t gap = design.AddStaffWidth == 1
                                 ? std::int64_t{design.BetweenStaves}
                                 : std::int64_t{design.BetweenStaves} - staveHeight;
    const std::int64_t pitch = staveHeight + gap;
    if (pitch <= 0) {
        return false;
    }
    // The last system's lyric line must lie within the usable height too.
    const std::int64_t staves = (StavesHeight(design, page) - LyricReach(design) + gap) / pitch;
    design.NumberStaves =
        static_cast<std::int16_t>(std::clamp<std::int64_t>(staves, 0, kMostStaves));
    return true;
}
