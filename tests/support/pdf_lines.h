// Reads printed pages back: renders a PDF page with poppler at 254 dots per inch, so that one
// pixel is 0.1 mm, and finds its ruled lines; finds the lines of any drawn image the same way.
#pragma once

#include <string>
#include <vector>

class QImage;

// One horizontal line; rows and columns in pixels from the image's top left (tenths of a
// millimetre on a rendered page).
struct RuledLine {
    int top = 0;     // first dark row
    int bottom = 0;  // last dark row
    int firstColumn = 0;
    int lastColumn = 0;

    int Thickness() const { return bottom - top + 1; }
    // The middle of the line, rounded to the nearest row boundary.
    int Centre() const { return (top + bottom + 1) / 2; }
};

struct RenderedPage {
    int width = 0;  // 0 when poppler could not read the page
    int height = 0;
    std::vector<RuledLine> lines;  // top of the sheet first
};

// The number of pages of `pdf`, 0 when poppler cannot read it.
int PdfPageCount(const std::string& pdf);
// The document title `pdf` carries.
std::string PdfTitle(const std::string& pdf);
// Page `page` (counted from 1) of `pdf`, with every run of dark rows at least 10 mm long.
RenderedPage ReadPdfPage(const std::string& pdf, int page = 1);
// Page `page` of `pdf` as poppler renders it at 254 dots per inch, in grey; null when it cannot.
QImage RenderPdfPage(const std::string& pdf, int page = 1);

// The smallest box holding every dark pixel of `image` inside left..right, top..bottom (pixels,
// both ends included), leaving out the rows of `skipped` lines; empty when there is none.
struct DarkBox {
    bool empty = true;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
DarkBox DarkPixelsIn(const QImage& image, int left, int top, int right, int bottom,
                     const std::vector<RuledLine>& skipped = {});

// The longest run of dark pixels among `length` pixels of `image` from column x, row y, each a
// step of stepX, stepY from the last: how wide a mark is across it.
int LongestDarkRun(const QImage& image, int x, int y, int stepX, int stepY, int length);

// Every run of rows with at least 100 dark pixels, top first: the ruled lines of `image`.
std::vector<RuledLine> FindRuledLines(const QImage& image);
