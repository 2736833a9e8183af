// Loading the print-system module: looked for beside the program first, so a build and an
// installation each load their own, then at the installed path. Loaded once and kept for the
// life of the process, since sessions and their threads may outlive any one caller.
#include "cups_module_p.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <mutex>
#include <vector>

namespace {

constexpr char kModuleName[] = "korvel-cups.so";

std::mutex Lock;
const CupsModuleTable* Loaded = nullptr;
std::string LoadFailure;
bool Tried = false;
std::string OnlyPath;

std::string ProgramFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return {};
    }
    const std::string program(path, static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/') + 1);
}

// The table of the module at `path`, or nothing with the loader's reason in `why`.
const CupsModuleTable* TableAt(const std::string& path, std::string& why) {
    // Kept open for good: nothing it made may outlive it.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* error = dlerror();
        why = error != nullptr ? error : path + ": cannot be loaded";
        return nullptr;
    }
    const auto entry = reinterpret_cast<CupsModuleEntry>(dlsym(module, kCupsModuleEntry));
    const CupsModuleTable* table = entry != nullptr ? entry() : nullptr;
    if (table == nullptr || table->interfaceVersion != kCupsModuleInterface) {
        why = path + ": not a print-system module of this version of the program";
        return nullptr;
    }
    return table;
}

std::vector<std::string> Candidates() {
    if (!OnlyPath.empty()) {
        return {OnlyPath};
    }
    std::vector<std::string> candidates;
    const std::string folder = ProgramFolder();
    if (!folder.empty()) {
        candidates.push_back(folder + "../" KORVEL_MODULE_SUBDIR "/" + kModuleName);
    }
    candidates.push_back(KORVEL_MODULE_DIR "/" + std::string(kModuleName));
    return candidates;
}

}  // namespace

const CupsModuleTable* LoadCupsModule(std::string& why) {
    const std::lock_guard<std::mutex> hold(Lock);
    if (!Tried) {
        Tried = true;
        std::string reasons;
        for (const std::string& candidate : Candidates()) {
            std::string reason;
            Loaded = TableAt(candidate, reason);
            if (Loaded != nullptr) {
                break;
            }
            reasons += (reasons.empty() ? "" : "; ") + reason;
        }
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
