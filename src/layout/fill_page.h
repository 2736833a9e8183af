// The two "Fill page" calculations: the systems spread over the usable height of a page, either by
// the space between them or by their number.
#pragma once

#include <cstdint>

#include "layout/design.h"

// The largest number of staves a design may have; a count computed beyond it is shown as this.
inline constexpr std::int16_t kMostStaves = 32767;

// Sets BetweenStaves so that the top line of the first system lies on the top margin and the
// bottom line of the last on the bottom margin, first lowering NumberStaves to as many systems as
// fit with the least gap between them (LeastSystemGap); the classic stave keeps its count of one
// stave for every five line spaces of usable height. Returns false, with `design` untouched, when
// there is nothing to share: fewer than two systems after that cap, no space between lines, or a
// space too large for a length.
bool FillSpace(ManuscriptDesign& design, const PaperSize& page);

// Sets NumberStaves to the largest number of systems that fit with the current spacing (0 when
// not even one does, kMostStaves when more would). Returns false, with `design` untouched, when
// the pitch from one system to the next is not positive.
bool FillStaves(ManuscriptDesign& design, const PaperSize& page);
