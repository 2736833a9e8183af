// Validators: the checks an edit control runs on its text while typing and when it is left.
#pragma once

#include <string>
#include <string_view>

class TValidator {
  public:
    TValidator() = default;
    virtual ~TValidator() = default;
    TValidator(const TValidator&) = delete;
    TValidator& operator=(const TValidator&) = delete;

    // Tells the user why the text is not valid.
    virtual void Error() {}
    // Whether `text`, as it stands after a keystroke, may stay in the box.
    virtual bool IsValidInput(std::string& text, bool suppressFill);
    // Whether the finished text is acceptable.
    virtual bool IsValid(const std::string& text);
    // Moves data between the text and a buffer; this framework's validators move nothing.
    virtual unsigned Transfer(std::string& text, void* buffer, int direction);
};

// Integers between two bounds: digits and "+" (and "-" for a negative lower bound) may be typed.
class TRangeValidator : public TValidator {
  public:
    TRangeValidator(long minimum, long maximum);

    void Error() override;
    bool IsValidInput(std::string& text, bool suppressFill) override;
    bool IsValid(const std::string& text) override;

    long Min() const { return Minimum; }
    long Max() const { return Maximum; }

  private:
    using CharacterTest = bool (*)(char);
    CharacterTest NumberCharacters() const;

    long Minimum;
    long Maximum;
};

// Whether `text`, as typed, may stay in a box: every character is one `allowed` takes, or a mark
// standing right after a character `endsNumber` takes. Refused there, a mark (a sign, a slash, a
// grouping mark, a foreign decimal separator) would silently join the digits around it ("1/2"
// would become "12"); kept, the finished text is refused with the validator's message. Controls
// and capitals are never kept.
bool HoldsTypedNumberText(std::string_view text, bool (*allowed)(char), bool (*endsNumber)(char));

// Shows a validator's message, captioned with the application's name and with the exclamation
// icon: owned by the main window's last active pop-up when that is one of the program's windows,
// else task-modal without an owner.
void ShowValidatorMessage(const std::string& text);
