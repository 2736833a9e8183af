// The string table over the program's resource set.
#include "string_table.h"

#include <algorithm>
#include <cstring>

namespace {
ResourceSet Resources;
}

void SetProgramResources(const ResourceSet& resources) {
    Resources = resources;
}

const ResourceSet& ProgramResources() {
    return Resources;
}

std::string LoadResourceString(unsigned id) {
    for (const StringEntry& entry : Resources.strings) {
        if (entry.id == id) {
            return std::string(entry.text);
        }
    }
    return {};
}

int LoadResourceString(unsigned id, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) {
        return 0;
    }
    const std::string text = LoadResourceString(id);
    const auto length = std::min<std::size_t>(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}
