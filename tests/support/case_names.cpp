/*
 * Maps words to a test name byte for byte, keeping the length.
 */
#include "case_names.h"

#include <cctype>

std::string TestNameOf(std::string_view words) {
    std::string name;
    for (const char c : words) {
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}
