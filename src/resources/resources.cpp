// Gathers the program's resources into the set the application object serves them from.
#include "resources/resources.h"

#include <array>

namespace korvel_resources {
extern const std::array<MenuTemplate, 1> kMenus;
extern const std::array<DialogTemplate, 7> kDialogs;
extern const std::array<StringEntry, 23> kStrings;
}  // namespace korvel_resources

const ResourceSet& KorvelResources() {
    using namespace korvel_resources;
    static const std::array<IconEntry, 3> icons{{
        {1, kIcon1Svg},
        {2, kIcon2Svg},
        {3, kIcon3Svg},
    }};
    static const ResourceSet resources{kMenus, kDialogs, kStrings, icons};
    return resources;
}
