// The title, the "Name" and "Date" lines, the footer and the page number as marks: writing lines
// stroked with the staff lines' pen and letters as filled outlines, in the same logical units and
// origin as the staves' lines. The lyric lines are the systems' own marks (system_marks.h).
#pragma once

#include <vector>

#include "layout/design.h"
#include "layout/system_marks.h"

// Which of a page's texts: those every page of a pad shows alike, those of this page alone (the
// page number, a title on the first page only), or both.
enum class PageTextPart { Shared, Own, All };

// The marks of `part` of the texts of page `number`. A text whose letters cannot be drawn (no
// font) is left out; CheckPageText tells the user so before a page is drawn.
std::vector<MarkPath> PageTextMarks(const ManuscriptDesign& design, const PaperSize& page,
                                    TPoint origin, PageNumber number, PageTextPart part);

// Whether any page of a pad of `pages` has texts of its own beside the shared ones.
bool PagesDiffer(const ManuscriptDesign& design, int pages);

// A page number as it is printed: "3", or "3 / 20".
std::string PageNumberText(PageNumbering numbering, PageNumber number);
