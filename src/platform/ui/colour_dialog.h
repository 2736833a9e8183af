// The toolkit's colour dialog, for choosing a colour of the page by eye.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/types.h"

// Shows the colour dialog over `owner`, captioned `title`, starting at `rgb` (0xRRGGBB); the
// colour chosen, or nothing when the user cancels.
std::optional<std::uint32_t> ChooseColour(HWND owner, std::uint32_t rgb, const std::string& title);
