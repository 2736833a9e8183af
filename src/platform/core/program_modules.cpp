// Finding and opening the program's modules with the dynamic loader.
#include "program_modules_p.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace {

std::string ProgramFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return {};
    }
    const std::string program(path, static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/') + 1);
}

}  // namespace

std::vector<std::string> ProgramModulePlaces(const std::string& fileName) {
    std::vector<std::string> places;
    const std::string folder = ProgramFolder();
    if (!folder.empty()) {
        places.push_back(folder + "../" KORVEL_MODULE_SUBDIR "/" + fileName);
    }
    places.push_back(KORVEL_MODULE_DIR "/" + fileName);
    return places;
}

void* ProgramModuleEntry(const std::string& path, const char* entry, std::string& why) {
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* error = dlerror();
        why = error != nullptr ? error : path + ": cannot be loaded";
        return nullptr;
    }
    return dlsym(module, entry);
}
