// Inside the help: loading the help module once for the whole process.
#pragma once

#include <string>

#include "help_book_p.h"

// The module's table, loaded at the first call from the first place it lies (beside the
// program, then the installed path); nothing when no module can be loaded, and `why` then says
// why.
const HelpModuleTable* LoadHelpModule(std::string& why);

// For tests: the module is looked for at `path` alone from the next help session on; an empty
// path goes back to the usual places.
void UseHelpModuleAt(const std::string& path);
