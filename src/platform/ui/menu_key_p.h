// The key combination of a menu item's key, as the platform's conventions give it.
#pragma once

#include <QKeySequence>

#include "platform/core/resource.h"

// Empty for MenuKey::None.
QKeySequence MenuKeySequence(MenuKey key);
