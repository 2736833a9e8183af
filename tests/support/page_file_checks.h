// Checks of page files by other programs: qpdf's structure check and its list of pages, pdfinfo's
// page size, the SVG 1.1 document type and librsvg's rendering; and a program's peak memory.
#pragma once

#include <string>
#include <vector>

class QImage;

// What `qpdf --check` finds wrong with `pdf`; empty when it passes.
std::string QpdfProblems(const std::string& pdf);
// The object each page of `pdf` takes its content from, one entry a page, as qpdf lists them.
std::vector<std::string> PdfPageContents(const std::string& pdf);
// The page size pdfinfo gives for `pdf`, such as "595.276 x 841.89 pts (A4)".
std::string PdfPageSize(const std::string& pdf);
// What xmllint finds invalid in `svg` against the SVG 1.1 document type; empty when valid.
std::string SvgProblems(const std::string& svg);
// `svg` drawn by rsvg-convert at 254 dots per inch (0.1 mm a pixel) on white; null if it failed.
QImage RenderSvg(const std::string& svg);
// Runs `arguments` (the program first) to its end: its peak resident memory in kilobytes, or -1
// when it could not be run or failed.
long PeakMemory(const std::vector<std::string>& arguments);
