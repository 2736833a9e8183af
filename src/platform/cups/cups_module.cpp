// Loading the print-system module: looked for beside the program first, so a build and an
// installation each load their own, then at the installed path. Loaded once and kept for the
// life of the process, since sessions and their threads may outlive any one caller.
#include "cups_module_p.h"

#include <mutex>
#include <vector>

#include "platform/core/program_modules_p.h"

namespace {

constexpr char kModuleName[] = "korvel-cups.so";

std::mutex Lock;
const CupsModuleTable* Loaded = nullptr;
std::string LoadFailure;
bool Tried = false;
std::string OnlyPath;

std::vector<std::string> Candidates() {
    if (!OnlyPath.empty()) {
        return {OnlyPath};
    }
    return ProgramModulePlaces(kModuleName);
}

}  // namespace

const CupsModuleTable* LoadCupsModule(std::string& why) {
    const std::lock_guard<std::mutex> hold(Lock);
    if (!Tried) {
        Tried = true;
        std::string reasons;
        Loaded = FirstProgramModule<CupsModuleTable>(Candidates(), kCupsModuleEntry,
                                                     kCupsModuleInterface, "print-system", reasons);
        LoadFailure = "The print system cannot be used: " + reasons;
    }
    if (Loaded == nullptr) {
        why = LoadFailure;
    }
    return Loaded;
}

void UseCupsModuleAt(const std::string& path) {
    const std::lock_guard<std::mutex> hold(Lock);
    OnlyPath = path;
    Loaded = nullptr;
    Tried = false;
}
