// Pages as files: a PDF of one or more pages, an SVG drawing or a PNG image, each drawn through a
// recording TDC whose window origin is the sheet's top left corner.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class TDC;

enum class PageFileFormat { Pdf, Svg, Png };

struct PageFileSetup {
    PageFileFormat format = PageFileFormat::Pdf;
    std::int32_t width = 0;  // the sheet, in micrometres
    std::int32_t height = 0;
    int pages = 1;          // a PDF's; an SVG drawing or a PNG image is one page
    int dotsPerInch = 300;  // a PNG image's
    std::string title;
    std::string creator;
};

// The pixels of a PNG image along a side of `length` micrometres at `dotsPerInch`, to the nearest
// whole pixel; 64 bits, so that the size of an image too large to make can still be told.
std::int64_t PngPixels(std::int32_t length, int dotsPerInch);

// The micrometres that PngPixels turns back into `pixels` at `dotsPerInch`: the nearest to them,
// halves away from zero, so off by at most half a micrometre.
std::int64_t PixelsLength(std::int64_t pixels, int dotsPerInch);

// What page `page` (from 0) of a file shows over what every page shows.
using OwnPageDrawer = std::function<void(TDC&, int page)>;

// Draws every page with `drawPage`, and over it each page's own with `drawOwnPage` when given,
// and writes the file to `path`, or to standard output for "-". An existing file is replaced only
// by the whole new one. Returns why it could not be written.
std::optional<std::string> WritePageFile(const std::string& path, const PageFileSetup& setup,
                                         const std::function<void(TDC&)>& drawPage,
                                         const OwnPageDrawer& drawOwnPage = {});
