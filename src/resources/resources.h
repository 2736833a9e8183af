// The program's resources: menu 1, its dialogs, its strings and icons 1 to 3.
#pragma once

#include "platform/core/resource.h"

// Every resource the program and its framework use, for the application object.
const ResourceSet& KorvelResources();

namespace korvel_resources {
extern const char kIcon1Svg[];
extern const char kIcon2Svg[];
extern const char kIcon3Svg[];
}  // namespace korvel_resources
