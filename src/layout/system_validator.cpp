// SystemValidator: digits, "t", "+" and blanks while typing; the system reader when finished.
#include "layout/system_validator.h"

#include <algorithm>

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
        return IsDecimalDigit(c) || c == 't' || c == '+' || c == ' ';
    });
}

bool SystemValidator::IsValid(const std::string& text) {
    StaffStyle scratch;
    return ParseSystem(scratch, text);
}
