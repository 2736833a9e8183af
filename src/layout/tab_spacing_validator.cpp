// TabSpacingValidator: the characters of a ratio while typing, ParseTabSpacing when finished.
#include "layout/tab_spacing_validator.h"

#include <algorithm>
#include <cstdint>

#include "layout/staff_style.h"
#include "platform/core/number_at_start.h"
#include "platform/core/string_table.h"
#include "resources/ids.h"

std::string TabSpacingValidator::ErrorText() const {
    return LoadResourceString(IDS_TAB_SPACING_FORMAT);
}

// A second point or a fourth decimal is left to the finished check, which names the format.
bool TabSpacingValidator::IsValidInput(std::string& text, bool) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return IsDecimalDigit(c) || c == '.' || c == ',' || c == ' ';
    });
}

bool TabSpacingValidator::IsValid(const std::string& text) {
    std::int16_t scratch = 0;
    return ParseTabSpacing(text, scratch);
}
