// The pixels of a PNG image along a side, and the length they stand for, without the image: the
// programs reckon an image's size before they decide to draw it.
#include "page_drawing_p.h"
#include "page_file.h"
#include "platform/core/decimal_text_p.h"

std::int64_t PngPixels(std::int32_t length, int dotsPerInch) {
    return ScaleRounded(length, dotsPerInch, kMicrometresPerInch);
}

std::int64_t PixelsLength(std::int64_t pixels, int dotsPerInch) {
    return ScaleRounded(pixels, kMicrometresPerInch, dotsPerInch);
}
