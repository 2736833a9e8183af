// Loading the help module, kept for the life of the process: its books and windows may be open
// until the application ends. Only the GUI thread asks for help, so no lock is needed.
#include "help_module_p.h"

#include "platform/core/program_modules.h"

const HelpModuleTable* LoadHelpModule(std::string& why) {
    static std::string failure;
    static const HelpModuleTable* const loaded =
        FirstProgramModule<HelpModuleTable>(ProgramModulePlaces("korvel-help.so"), kHelpModuleEntry,
                                            kHelpModuleInterface, "help", failure);
    if (loaded == nullptr) {
        why = failure;
    }
    return loaded;
}
