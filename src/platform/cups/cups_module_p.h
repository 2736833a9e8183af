// Where the print-system module lies, and loading it once for the whole process.
#pragma once

#include <string>

#include "cups_requests.h"

// The module's table, loaded at the first call from the first place it lies: beside the
// program, as the build and the installation lay it out (<program folder>/../<library
// folder>/korvel/), then the installed path; nothing when no module can be loaded, and `why`
// then says so in words for the user.
const CupsModuleTable* LoadCupsModule(std::string& why);

// For tests: the module is looked for at `path` alone from the next load on; an empty path goes
// back to the usual places.
void UseCupsModuleAt(const std::string& path);
