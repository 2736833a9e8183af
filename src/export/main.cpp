// korvel-export's entry: where the program lies (for the settings file beside it), the string
// table for the dialogs' own messages, then the run.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "export/export_run.h"
#include "platform/core/console_program_main.h"
#include "platform/core/string_table.h"
#include "resources/korvel_identity.h"
#include "resources/program_paths.h"
#include "resources/resources.h"

namespace {

int RunKorvelExport(int argc, char* argv[]) {
    SetProgramPaths(argc > 0 && argv[0] != nullptr ? argv[0] : "");
    SetProgramResources(KorvelResources());
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    return RunExport(arguments, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char* argv[]) {
    return ConsoleProgramMain(argc, argv, KorvelIdentity("korvel-export"), RunKorvelExport);
}
