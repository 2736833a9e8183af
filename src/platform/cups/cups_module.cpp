// Loading the print-system module once for the whole process: sessions and their threads may
// outlive any one caller.
#include "cups_module_p.h"

#include <mutex>

#include "platform/core/program_module_p.h"

namespace {

std::mutex Lock;
const CupsModuleTable* Loaded = nullptr;
std::string LoadFailure;
bool Tried = false;
std::string OnlyPath;

}  // namespace

const CupsModuleTable* LoadCupsModule(std::string& why) {
    const std::lock_guard<std::mutex> hold(Lock);
    if (!Tried) {
        Tried = true;
        std::string reasons;
        Loaded = static_cast<const CupsModuleTable*>(LoadProgramModule(
            {"korvel-cups.so", kCupsModuleEntry, OnlyPath, "print-system", kCupsModuleInterface},
            reasons));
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
