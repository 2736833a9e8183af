// Lengths in micrometres to the drawing's hundredths of a millimetre, cut once, and the page's
// origin as the drawing holds it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// A drawing position: lines this far away are off every page, so clamping them is harmless.
inline std::int32_t ToDevice(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Micrometres to hundredths of a millimetre, to the nearest, halves rounded up: the one cut a
// position takes, so that no cut adds up down the page.
inline std::int64_t ToHundredths(std::int64_t micrometres) {
    const std::int64_t shifted = micrometres + 5;
    return shifted / 10 - (shifted % 10 < 0 ? 1 : 0);
}

// A coordinate of the page's origin, in hundredths of a millimetre, as the classic window origin
// holds it: that origin is two 16-bit numbers, so a coordinate beyond them wraps round 16 bits,
// and a page drawn there lands where it always has.
inline std::int64_t OriginCoordinate(int coordinate) {
    return static_cast<std::int16_t>(coordinate);
}
