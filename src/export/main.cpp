// korvel-export's entry: where the program lies (for the settings file beside it), the string
// table for the dialogs' own messages, then the run.
#include <algorithm>
#include <cstdio>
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
    // Written through stdio, without <iostream>: its standard streams and their locale would be
    // made in every run, --version too, for two texts.
    std::string out;
    std::string err;
    const int status = RunExport(arguments, out, err);
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fwrite(err.data(), 1, err.size(), stderr);
    return status;
}

}  // namespace

int main(int argc, char* argv[]) {
    return ConsoleProgramMain(argc, argv, KorvelIdentity("korvel-export"), RunKorvelExport);
}
