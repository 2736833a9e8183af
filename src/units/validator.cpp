// KorvelValidator: the distance format's characters while typing, ParseDistance when finished.
#include "units/validator.h"

#include <string_view>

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

namespace {

// The characters a distance is written with; a comma is a decimal point.
bool IsDistanceCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '.' || c == ',' || c == ' ';
}

bool EndsNumberPart(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == ',';
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A character no distance holds but a user may mean inside a number: a sign, a slash, a
// grouping mark, a foreign decimal separator. Controls and capitals are never meant there.
bool IsForeignMark(std::string_view character) {
    const auto first = static_cast<unsigned char>(character.front());
    if (first < 0x20 || first == 0x7F || (first >= 'A' && first <= 'Z') ||
        IsContinuationByte(character.front())) {
        return false;
    }
    // U+0080 to U+009F, the second set of controls.
    return !(first == 0xC2 && character.size() > 1 &&
             static_cast<unsigned char>(character[1]) < 0xA0);
}

}  // namespace

// Digits, lower-case letters, the point, the comma and blanks. Capitals are refused too, since
// unit words compare case-sensitively. Any other character is refused where it stands alone,
// but kept after a digit, point or comma: refused there, it would silently join the digits
// around it ("1/2" would become "12"), while kept, the finished text is refused with the
// message.
bool KorvelValidator::IsValidInput(std::string& text, bool) {
    const std::string_view all = text;
    char previous = ' ';
    for (std::size_t at = 0; at < all.size();) {
        // A character of several bytes in UTF-8: a lead byte and its continuation bytes.
        std::size_t length = 1;
        const bool lead = static_cast<unsigned char>(all[at]) >= 0xC0;
        while (lead && at + length < all.size() && IsContinuationByte(all[at + length])) {
            ++length;
        }
        const std::string_view character = all.substr(at, length);
        if (!IsDistanceCharacter(character.front()) &&
            !(EndsNumberPart(previous) && IsForeignMark(character))) {
            return false;
        }
        previous = character.front();
        at += length;
    }
    return true;
}

// The default unit cannot change the answer, since a missing unit word is read in any unit.
bool KorvelValidator::IsValid(const std::string& text) {
    Distance scratch = 0;
    return ParseDistance(scratch, text, 0);
}
