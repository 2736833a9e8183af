// Filling the numbered places of a translated message, whose translation may move them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// `text` with %1 to %9 replaced by `values` in order, in one pass, so that a value holding a "%2"
// of its own (a title, a file name) stays as it is; a place with no value is left as written.
std::string FillNumberedPlaces(std::string_view text, std::initializer_list<std::string> values);
