// Length boxes read through the distance reader.
#include "app/dialogs/length_box.h"

#include "units/distance_text.h"

namespace {
constexpr std::size_t kLongestText = 79;
}

std::string BoxText(const TEdit& box) {
    return box.GetWindowText().substr(0, kLongestText);
}

void ReadLengthBox(const TEdit& box, Distance& field, UnitCode defaultUnit) {
    ParseDistance(field, BoxText(box), defaultUnit);
}
