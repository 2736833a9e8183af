// The string table over the program's resource set, in the user's language.
#include "string_table.h"

#include <algorithm>
#include <cstring>

#include "translation.h"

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
            return TranslateResource(entry.text);
        }
    }
    return {};
}

std::size_t WholeCharactersWithin(std::string_view text, std::size_t most) {
    std::size_t length = std::min(text.size(), most);
    // A byte 10xxxxxx continues a character, so the cut goes before that character's start.
    while (length < text.size() && length > 0 &&
           (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
        --length;
    }
    return length;
}

int LoadResourceString(unsigned id, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) {
        return 0;
    }
    const std::string text = LoadResourceString(id);
    const std::size_t length = WholeCharactersWithin(text, static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}
