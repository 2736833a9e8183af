// Loading a module of the program's own with the dynamic loader, beside the program first.
#include "program_module_p.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <vector>

namespace {

using ModuleEntry = const void* (*)();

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
const void* TableAt(const std::string& path, const ModuleSearch& search, std::string& why) {
    // Kept open for good: nothing it made may outlive it.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* error = dlerror();
        why = error != nullptr ? error : path + ": cannot be loaded";
        return nullptr;
    }
    const auto entry = reinterpret_cast<ModuleEntry>(dlsym(module, search.entry));
    const void* table = entry != nullptr ? entry() : nullptr;
    // Every module's table starts with its interface version.
    if (table == nullptr || *static_cast<const int*>(table) != search.interfaceVersion) {
        why = path + ": not a " + search.kind + " module of this version of the program";
        return nullptr;
    }
    return table;
}

std::vector<std::string> Candidates(const ModuleSearch& search) {
    if (!search.onlyPath.empty()) {
        return {search.onlyPath};
    }
    std::vector<std::string> candidates;
    const std::string folder = ProgramFolder();
    if (!folder.empty()) {
        candidates.push_back(folder + "../" KORVEL_MODULE_SUBDIR "/" + search.fileName);
    }
    candidates.push_back(KORVEL_MODULE_DIR "/" + search.fileName);
    return candidates;
}

}  // namespace

const void* LoadProgramModule(const ModuleSearch& search, std::string& why) {
    std::string reasons;
    for (const std::string& candidate : Candidates(search)) {
        std::string reason;
        if (const void* table = TableAt(candidate, search, reason)) {
            return table;
        }
        reasons += (reasons.empty() ? "" : "; ") + reason;
    }
    why = reasons;
    return nullptr;
}
