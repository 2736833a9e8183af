// Loading the print module, kept for the life of the process: a printer it set up may be used
// until the program ends.
#include "print_module_p.h"

#include "platform/core/program_modules_p.h"

namespace {

ProgramModule<PrintModuleTable>& Module() {
    static ProgramModule<PrintModuleTable> module("korvel-print.so", kPrintModuleEntry,
                                                  kPrintModuleInterface, "print");
    return module;
}

}  // namespace

const PrintModuleTable* LoadPrintModule(std::string& why) {
    return Module().Load(why);
}

void UsePrintModuleAt(const std::string& path) {
    Module().UseOnly(path);
}
