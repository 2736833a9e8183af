// How Print Setup reads and shows the lengths of a custom paper size: in the program's own length
// text (its unit, its validator), which the platform does not know by itself.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/validator.h"

struct PaperSizeText {
    // Checks each typed character and, at OK, the whole text of a side.
    std::function<std::unique_ptr<TValidator>()> validator;
    // The length a side's text gives, in micrometres; nothing for a text that is none.
    std::function<std::optional<std::int32_t>(const std::string&)> read;
    // A length in micrometres as the user reads it.
    std::function<std::string(std::int32_t)> write;
};
