// The program's string table: the texts of its resources, looked up by id, for every layer and
// for programs without windows alike.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "resource.h"

// The resources whose strings LoadResourceString finds; set once by the program at start-up.
void SetProgramResources(const ResourceSet& resources);
// The program's resources, empty before they are set.
const ResourceSet& ProgramResources();

// String `id` in the user's language, or the empty text when the table has none.
std::string LoadResourceString(unsigned id);
// The length of the longest start of UTF-8 `text` within `most` bytes that cuts no character.
std::size_t WholeCharactersWithin(std::string_view text, std::size_t most);
// Copies string `id` into `buffer`, cut to fit `size` with its terminating zero; returns the
// length copied (0 for a missing string). A character is never cut in two.
int LoadResourceString(unsigned id, char* buffer, int size);
