// KorvelValidator: the distance format's characters while typing, ParseDistance when finished.
#include "units/validator.h"

#include "platform/core/number_at_start.h"
#include "platform/core/string_table.h"
#include "resources/ids.h"
#include "units/distance_text.h"

// The message as the program has always loaded it: into 256 characters.
std::string KorvelValidator::ErrorText() const {
    char text[256] = "";
    LoadResourceString(IDS_DISTANCE_FORMAT, text, sizeof text);
    return text;
}

namespace {

// The characters a distance is written with; a comma is a decimal point.
bool IsDistanceCharacter(char c) {
    return IsDecimalDigit(c) || (c >= 'a' && c <= 'z') || c == '.' || c == ',' || c == ' ';
}

bool EndsNumberPart(char c) {
    return IsDecimalDigit(c) || c == '.' || c == ',';
}

}  // namespace

// Digits, lower-case letters, the point, the comma and blanks; after a digit, point or comma,
// any mark too, so that none is dropped there. Capitals are refused, since unit words compare
// case-sensitively.
bool KorvelValidator::IsValidInput(std::string& text, bool) {
    return HoldsTypedNumberText(text, IsDistanceCharacter, EndsNumberPart);
}

// The default unit cannot change the answer, since a missing unit word is read in any unit.
bool KorvelValidator::IsValid(const std::string& text) {
    Distance scratch = 0;
    return ParseDistance(scratch, text, 0);
}
