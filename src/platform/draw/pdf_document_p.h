// PDF documents of our own: a recorded page written as one content stream that every page of the
// document shows, on a page box that is the sheet to a ten-thousandth of a point.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "page_drawing_p.h"
#include "platform/core/printer_correction.h"

class TDC;

// The whole document, `pages` pages (at least one) each showing `drawing` on `sheet`, and over it
// the page's own drawing of `ownPages` when there are any (one for each page). The pages are
// drawn through the inverse of `correction`, what the printer they are for does to them; every
// file and every printer not calibrated has none (the identity).
std::string PdfDocument(const PageSheet& sheet, const PageDrawing& drawing, int pages,
                        const std::vector<PageDrawing>& ownPages = {},
                        const PrinterCorrection& correction = {});

// The same, for the page `drawPage` draws on a recording TDC: the bytes a printed job and a
// PDF file are both made of.
std::string PdfDocument(const PageSheet& sheet, int pages,
                        const std::function<void(TDC&)>& drawPage,
                        const PrinterCorrection& correction = {});
