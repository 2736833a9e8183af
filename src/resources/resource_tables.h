// The tables the program's resource set is gathered from, for the resources library's own files:
// each is defined in a file of its own and declared once here, so that a definition whose size
// differs from the one the set is built with fails to compile instead of linking silently.
#pragma once

#include <array>

#include "platform/core/resource.h"

namespace korvel_resources {
extern const std::array<MenuTemplate, 1> kMenus;
extern const std::array<DialogTemplate, 7> kDialogs;
extern const std::array<StringEntry, 23> kStrings;
}  // namespace korvel_resources
