// Gathers the program's resources into the set the application object serves them from.
#include "resources/resources.h"

#include <array>

#include "resources/resource_tables.h"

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
