// BarsValidator: a count of bars, 0 to kMostBars, typed in digits alone.
#include "layout/bars_validator.h"

#include <algorithm>

#include "layout/staff_style.h"
#include "platform/core/number_at_start.h"
#include "resources/ids.h"
#include "resources/messages.h"

BarsValidator::BarsValidator() : TRangeValidator(0, kMostBars) {}

// A letter is no number out of range: the message asks for the number, not for another one.
std::string BarsValidator::ErrorText() const {
    return LoadFilledMessage(IDS_BARS_FORMAT, {std::to_string(Min()), std::to_string(Max())});
}

// No sign and no mark: a bar count is whole and never negative, so "-1" or "4x" cannot be meant.
bool BarsValidator::IsValidInput(std::string& text, bool) {
    return std::all_of(text.begin(), text.end(), IsDecimalDigit);
}

// An empty box is no number of bars, though the range check would read it as 0.
bool BarsValidator::IsValid(const std::string& text) {
    return std::any_of(text.begin(), text.end(), IsDecimalDigit) && TRangeValidator::IsValid(text);
}
