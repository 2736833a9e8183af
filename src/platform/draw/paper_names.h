// The standard papers by name ("A4", "Letter", "JIS B5"...), as the printer's settings show them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "printer_settings.h"

// The settings a printer shows for the standard paper called `name` (its name or its short key,
// compared without regard to case), portrait; nothing when no standard paper is called so.
std::optional<DevMode> StandardPaperSetup(const std::string& name);

// The short names of every standard paper, for lists of choices.
std::vector<std::string> StandardPaperNames();
