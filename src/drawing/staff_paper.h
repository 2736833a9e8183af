// The staves of a page and the marks of their systems drawn on a device context: the one drawing
// of the preview, the printout and every page file.
#pragma once

#include <vector>

#include "layout/design.h"
#include "layout/page_text_marks.h"
#include "layout/system_marks.h"

class TDC;

// Draws the staves, the marks of their systems and `part` of the page's texts (all of them on
// the first page of one, unless told) on `dc` in the metric mapping mode, with the page corner at
// its window origin.
void DrawStaveLines(TDC& dc, const ManuscriptDesign& design, const PaperSize& page,
                    PageNumber number = {}, PageTextPart part = PageTextPart::All);
// Draws `part` of the texts of page `number` alone, as DrawStaveLines would.
void DrawPageText(TDC& dc, const ManuscriptDesign& design, const PaperSize& page, PageNumber number,
                  PageTextPart part);

// Strokes or fills each mark with its own pen, in `colour`.
void DrawSystemMarks(TDC& dc, const std::vector<MarkPath>& marks, InkColour colour = kBlackInk);
