// Loading the help module, kept for the life of the process: its books and windows may be open
// until the application ends.
#include "help_module_p.h"

#include "platform/core/program_modules_p.h"

namespace {

ProgramModule<HelpModuleTable>& Module() {
    static ProgramModule<HelpModuleTable> module("korvel-help.so", kHelpModuleEntry,
                                                 kHelpModuleInterface, "help");
    return module;
}

}  // namespace

const HelpModuleTable* LoadHelpModule(std::string& why) {
    return Module().Load(why);
}

void UseHelpModuleAt(const std::string& path) {
    Module().UseOnly(path);
}
