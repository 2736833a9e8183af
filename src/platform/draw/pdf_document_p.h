// PDF documents of our own: a recorded page written as one content stream that every page of the
// document shows, on a page box that is the sheet to a ten-thousandth of a point.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "page_drawing_p.h"

class TDC;

// The whole document, `pages` pages (at least one) each showing `drawing` on `sheet`, and over it
// the page's own drawing of `ownPages` when there are any (one for each page).
std::string PdfDocument(const PageSheet& sheet, const PageDrawing& drawing, int pages,
                        const std::vector<PageDrawing>& ownPages = {});

// The same, for the page `drawPage` draws on a recording TDC: the bytes a printed job and a
// PDF file are both made of.
std::string PdfDocument(const PageSheet& sheet, int pages,
                        const std::function<void(TDC&)>& drawPage);
