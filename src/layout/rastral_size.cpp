// The rastral table as engravers give it: the staff heights of Elaine Gould's "Behind Bars"
// (Faber Music, 2011), in micrometres.
#include "layout/rastral_size.h"

#include <array>

namespace {

constexpr std::array<Distance, kSmallestRastral + 1> kStaffHeights{
    9200, 7900, 7400, 7000, 6500, 6000, 5500, 4800, 3700,
};
// Four spaces make a five-line staff's height, and each height is whole in micrometres then.
static_assert([] {
    for (const Distance height : kStaffHeights) {
        if (height % 4 != 0) {
            return false;
        }
    }
    return true;
}());

}  // namespace

std::optional<Distance> RastralStaffHeight(int number) {
    if (number < kLargestRastral || number > kSmallestRastral) {
        return std::nullopt;
    }
    return kStaffHeights[static_cast<std::size_t>(number)];
}

std::optional<Distance> RastralLineSpacing(int number) {
    const std::optional<Distance> height = RastralStaffHeight(number);
    if (!height) {
        return std::nullopt;
    }
    return *height / 4;
}

std::optional<int> RastralOfLineSpacing(Distance betweenLines) {
    for (int number = kLargestRastral; number <= kSmallestRastral; ++number) {
        if (RastralLineSpacing(number) == betweenLines) {
            return number;
        }
    }
    return std::nullopt;
}
