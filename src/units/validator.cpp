// KorvelValidator: the distance format's characters while typing, ParseDistance when finished.
#include "units/validator.h"

#include "platform/application.h"
#include "resources/ids.h"
#include "units/distance_text.h"

void KorvelValidator::Error() {
    char text[256] = "";
    if (const TApplication* app = GetApplicationObject()) {
        app->LoadString(IDS_DISTANCE_FORMAT, text, sizeof text);
    }
    ShowValidatorMessage(text);
}

// Digits, lower-case letters, the point and blanks: whatever else is typed can never be part of
// a distance. Capitals are refused too, since unit words compare case-sensitively.
bool KorvelValidator::IsValidInput(std::string& text, bool) {
    for (char c : text) {
        const bool allowed =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '.' || c == ' ';
        if (!allowed) {
            return false;
        }
    }
    return true;
}

// The default unit cannot change the answer, since a missing unit word is read in any unit.
bool KorvelValidator::IsValid(const std::string& text) {
    Distance scratch = 0;
    return ParseDistance(scratch, text, 0);
}
