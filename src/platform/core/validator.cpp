// The framework's validators: the accepting defaults, the integer range check, and the presenter
// that every validator's Error shows its message through.
#include "validator.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include <utility>

#include "number_at_start.h"
#include "string_table.h"

namespace {

// The framework's own string: "Value is not in the range %ld to %ld."
constexpr unsigned kRangeErrorString = 32522;

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A character a user may mean inside a number, given as its bytes in UTF-8.
bool IsMark(std::string_view character) {
    const auto first = static_cast<unsigned char>(character.front());
    if (first < 0x20 || first == 0x7F || (first >= 'A' && first <= 'Z') ||
        IsContinuationByte(character.front())) {
        return false;
    }
    // U+0080 to U+009F, the second set of controls.
    return !(first == 0xC2 && character.size() > 1 &&
             static_cast<unsigned char>(character[1]) < 0xA0);
}

// Replaces each "%ld" of `format` in turn with the next of `values`.
std::string FillIn(const std::string& format, std::initializer_list<long> values) {
    std::string text;
    auto next = values.begin();
    for (std::size_t at = 0; at < format.size(); ++at) {
        if (next != values.end() && format.compare(at, 3, "%ld") == 0) {
            text += std::to_string(*next++);
            at += 2;
        } else {
            text += format[at];
        }
    }
    return text;
}

}  // namespace

bool HoldsTypedNumberText(std::string_view text, bool (*allowed)(char), bool (*endsNumber)(char)) {
    char previous = ' ';
    for (std::size_t at = 0; at < text.size();) {
        // A character of several bytes: a lead byte and its continuation bytes.
        std::size_t length = 1;
        const bool lead = static_cast<unsigned char>(text[at]) >= 0xC0;
        while (lead && at + length < text.size() && IsContinuationByte(text[at + length])) {
            ++length;
        }
        const std::string_view character = text.substr(at, length);
        if (!allowed(character.front()) && !(endsNumber(previous) && IsMark(character))) {
            return false;
        }
        previous = character.front();
        at += length;
    }
    return true;
}

bool TValidator::IsValidInput(std::string&, bool) {
    return true;
}

bool TValidator::IsValid(const std::string&) {
    return true;
}

unsigned TValidator::Transfer(std::string&, void*, int) {
    return 0;
}

TRangeValidator::TRangeValidator(long minimum, long maximum) : Minimum(minimum), Maximum(maximum) {}

// The minus sign only when the range holds negative numbers.
TRangeValidator::CharacterTest TRangeValidator::NumberCharacters() const {
    if (Minimum < 0) {
        return [](char c) { return IsDecimalDigit(c) || c == '+' || c == '-'; };
    }
    return [](char c) { return IsDecimalDigit(c) || c == '+'; };
}

// Digits and signs; after a digit, any mark too ("2,5" must not become 25 staves).
bool TRangeValidator::IsValidInput(std::string& text, bool) {
    return HoldsTypedNumberText(text, NumberCharacters(), IsDecimalDigit);
}

bool TRangeValidator::IsValid(const std::string& text) {
    if (!std::all_of(text.begin(), text.end(), NumberCharacters())) {
        return false;
    }
    // A run of digits too long for any range stops growing, and so stays out of every range.
    const std::int64_t value = ReadNumberAtStart(text, {.cap = std::uint64_t{1} << 40}).Value();
    return value >= Minimum && value <= Maximum;
}

std::string TRangeValidator::ErrorText() const {
    return FillIn(LoadResourceString(kRangeErrorString), {Minimum, Maximum});
}

namespace {
std::function<void(const std::string&)> Presenter;
}  // namespace

void SetValidatorMessagePresenter(std::function<void(const std::string&)> presenter) {
    Presenter = std::move(presenter);
}

void TValidator::Error() {
    if (Presenter) {
        Presenter(ErrorText());
    }
}
