// Loading the print-system module: looked for beside the program first, so a build and an
// installation each load their own, then at the installed path. Loaded once and kept for the
// life of the process, since sessions and their threads may outlive any one caller.
#include "cups_module_p.h"

#include "platform/core/program_modules_p.h"

namespace {

ProgramModule<CupsModuleTable>& Module() {
    static ProgramModule<CupsModuleTable> module("korvel-cups.so", kCupsModuleEntry,
                                                 kCupsModuleInterface, "print-system");
    return module;
}

}  // namespace

const CupsModuleTable* LoadCupsModule(std::string& why) {
    const CupsModuleTable* table = Module().Load(why);
    if (table == nullptr) {
        why = "The print system cannot be used: " + why;
    }
    return table;
}

void UseCupsModuleAt(const std::string& path) {
    Module().UseOnly(path);
}
