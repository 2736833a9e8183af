// SystemValidator: the characters of a system's text while typing (digits, "t", "+", a stave's
// size after ":", the braces and brackets of a group, blanks); the system reader when finished.
#include "layout/system_validator.h"

#include <algorithm>
#include <string_view>

#include "layout/staff_style.h"
#include "platform/core/number_at_start.h"
#include "platform/core/string_table.h"
#include "resources/ids.h"

std::string SystemValidator::ErrorText() const {
    return LoadResourceString(IDS_SYSTEM_FORMAT);
}

// A too long count or a stray "+" is left to the finished check, which names the format.
bool SystemValidator::IsValidInput(std::string& text, bool) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return IsDecimalDigit(c) ||
               std::string_view("t+ :.,{}[]").find(c) != std::string_view::npos;
    });
}

bool SystemValidator::IsValid(const std::string& text) {
    StaffStyle scratch;
    return ParseSystem(scratch, text);
}
