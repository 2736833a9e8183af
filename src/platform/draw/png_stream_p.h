// PNG images of a recorded page, drawn in bands and encoded row by row, so the memory it takes is
// a band of at most a megapixel and the encoded file, however large the image.
#pragma once

#include <optional>
#include <string>

#include "page_drawing_p.h"

// Appends the PNG of `drawing` on `sheet` at `dotsPerInch` to `out`; why it could not, if not.
// Lines are anti-aliased by their exact coverage of each pixel, so every line of one width has
// the same weight wherever it falls; the file carries its resolution (pHYs).
std::optional<std::string> WritePngImage(const PageSheet& sheet, const PageDrawing& drawing,
                                         int dotsPerInch, std::string& out);
