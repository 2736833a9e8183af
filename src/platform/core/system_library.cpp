// System libraries through the dynamic loader.
#include "system_library_p.h"

#include <dlfcn.h>

SystemLibrary::SystemLibrary(const char* soname) : Handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {}

void* SystemLibrary::Symbol(const char* name) const {
    return Handle != nullptr ? dlsym(Handle, name) : nullptr;
}
