// The framework's validators: the accepting defaults, the integer range check, and the message
// box that every validator's Error shows.
#include "validator.h"

#include <cstdint>
#include <initializer_list>
#include <string>

#include "application.h"
#include "frame_window.h"
#include "message_box.h"
#include "system.h"
#include "window.h"

namespace {

// The framework's own string: "Value is not in the range %ld to %ld."
constexpr unsigned kRangeErrorString = 32522;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number at the start of `text`: an optional sign, then digits; 0 when there are none.
// Runs of digits too long for 64 bits stop growing, and so stay out of any 32-bit range.
std::int64_t LeadingNumber(const std::string& text) {
    constexpr std::int64_t kCap = std::int64_t{1} << 40;
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    std::int64_t value = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        value = value * 10 + (text[at] - '0');
        if (value > kCap) {
            value = kCap;
        }
    }
    return negative ? -value : value;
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

bool TRangeValidator::IsValidInput(std::string& text, bool) {
    for (char c : text) {
        if (!IsDigit(c) && c != '+' && !(c == '-' && Minimum < 0)) {
            return false;
        }
    }
    return true;
}

bool TRangeValidator::IsValid(const std::string& text) {
    std::string copy = text;
    if (!IsValidInput(copy, false)) {
        return false;
    }
    const std::int64_t value = LeadingNumber(text);
    return value >= Minimum && value <= Maximum;
}

void TRangeValidator::Error() {
    const TApplication* app = GetApplicationObject();
    const std::string format = app != nullptr ? app->LoadString(kRangeErrorString) : std::string();
    ShowValidatorMessage(FillIn(format, {Minimum, Maximum}));
}

void ShowValidatorMessage(const std::string& text) {
    const TApplication* app = GetApplicationObject();
    const std::string caption = app != nullptr ? app->GetName() : std::string();
    const TWindow* mainWindow = app != nullptr ? app->GetMainWindow() : nullptr;
    const HWND mainHandle = mainWindow != nullptr ? mainWindow->GetHandle() : nullptr;
    const TWindow* owner =
        mainHandle != nullptr ? GetWindowPtr(GetLastActivePopup(mainHandle)) : nullptr;
    if (owner != nullptr) {
        MessageBox(owner->GetHandle(), text, caption, MB_ICONEXCLAMATION);
    } else {
        MessageBox(nullptr, text, caption, MB_TASKMODAL | MB_ICONEXCLAMATION);
    }
}
