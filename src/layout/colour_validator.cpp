// ColourValidator: letters, digits, "#" and blanks while typing, ParseInkColour when finished.
#include "layout/colour_validator.h"

#include <algorithm>

#include "layout/ink_colour.h"
#include "platform/core/string_table.h"
#include "resources/ids.h"

std::string ColourValidator::ErrorText() const {
    return LoadResourceString(IDS_COLOUR_FORMAT);
}

// A half-typed colour ("#80", "gr") is left to the finished check, which names the format.
bool ColourValidator::IsValidInput(std::string& text, bool) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               c == '#' || c == ' ';
    });
}

bool ColourValidator::IsValid(const std::string& text) {
    return ParseInkColour(text).has_value();
}
