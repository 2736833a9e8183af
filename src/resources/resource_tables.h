// The tables the program's resource set is gathered from, for the resources library's own files:
// each is defined in a file of its own and declared once here, so that a definition whose size
// differs from the one the set is built with fails to compile instead of linking silently.
#pragma once

#include <array>
#include <cstddef>

#include "platform/core/resource.h"

namespace korvel_resources {
extern const std::array<MenuTemplate, 1> kMenus;
extern const std::array<DialogTemplate, 9> kDialogs;
extern const std::array<StringEntry, 41> kStrings;

// The id of the controls nothing looks up: labels and frames.
inline constexpr long long kUnlookedId = -1;

// Whether no two of `entries` share an id (other than kUnlookedId): a look-up takes the first
// entry of an id, so a second would never be found.
template <typename Entries>
constexpr bool EachIdOnce(const Entries& entries) {
    for (std::size_t at = 0; at < entries.size(); ++at) {
        const long long id = entries[at].id;
        for (std::size_t later = at + 1; later < entries.size(); ++later) {
            if (id != kUnlookedId && id == entries[later].id) {
                return false;
            }
        }
    }
    return true;
}
}  // namespace korvel_resources
