// Loading the help module, kept for the life of the process: its books and windows may be open
// until the application ends. Only the GUI thread asks for help, so no lock is needed.
#include "help_module_p.h"

#include "platform/core/program_modules_p.h"

namespace {

struct ModuleLoad {
    const HelpModuleTable* table = nullptr;
    std::string failure;
    bool tried = false;
    std::string onlyPath;
};

ModuleLoad& Load() {
    static ModuleLoad load;
    return load;
}

}  // namespace

const HelpModuleTable* LoadHelpModule(std::string& why) {
    ModuleLoad& load = Load();
    if (!load.tried) {
        load.tried = true;
        const std::vector<std::string> places = load.onlyPath.empty()
                                                    ? ProgramModulePlaces("korvel-help.so")
                                                    : std::vector<std::string>{load.onlyPath};
        load.table = FirstProgramModule<HelpModuleTable>(
            places, kHelpModuleEntry, kHelpModuleInterface, "help", load.failure);
    }
    if (load.table == nullptr) {
        why = load.failure;
    }
    return load.table;
}

void UseHelpModuleAt(const std::string& path) {
    ModuleLoad& load = Load();
    load = ModuleLoad{};
    load.onlyPath = path;
}
