// Loading a module of the program's own (the print-system module, the PNG module): looked for
// beside the program first, so a build and an installation each load their own, then at the
// installed path. A module is kept open for the life of the process once loaded.
#pragma once

#include <string>

struct ModuleSearch {
    std::string fileName;  // "korvel-cups.so"
    const char* entry;     // the function that gives the module's table
    std::string onlyPath;  // for tests: the one place to look, when not empty
    std::string kind;      // "print-system", as the refusal names the module
    int interfaceVersion;  // the first member of the module's table
};

// The table that the first module found gives, of this version of the program: looked for at
// <program folder>/../<library folder>/korvel/ (as the build and the installation lay it out),
// then at the installed path; null when none could be loaded, and `why` then gives each place's
// reason.
const void* LoadProgramModule(const ModuleSearch& search, std::string& why);
