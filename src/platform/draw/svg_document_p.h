// SVG drawings of our own: a recorded page at true size, y growing downward, one element a path
// or a line of text, each on a line of its own; valid SVG 1.1.
#pragma once

#include <string>

#include "page_drawing_p.h"

std::string SvgDocument(const PageSheet& sheet, const PageDrawing& drawing);
