// Validators: the checks an edit control runs on its text while typing and when it is left.
#pragma once

#include <functional>
#include <string>
#include <string_view>

class TValidator {
  public:
    TValidator() = default;
    virtual ~TValidator() = default;
    TValidator(const TValidator&) = delete;
    TValidator& operator=(const TValidator&) = delete;

    // Why the text is not valid, as the user is told it; empty for a validator without a message.
    virtual std::string ErrorText() const { return {}; }
    // Tells the user why the text is not valid: shows ErrorText() through the program's
    // presenter of validators' messages.
    virtual void Error();
    // Whether `text`, as it stands after a keystroke, may stay in the box.
    virtual bool IsValidInput(std::string& text, bool suppressFill);
    // Whether the finished text is acceptable.
    virtual bool IsValid(const std::string& text);
    // Moves data between the text and a buffer; this framework's validators move nothing.
    virtual unsigned Transfer(std::string& text, void* buffer, int direction);

    // Whether an edit that IsValidInput refuses (a typed character, a paste) is also reported
    // with Error(). Off, as the classic boxes have it, the box refuses it without a word; a field
    // whose user must learn why a key did nothing turns it on.
    bool ReportsRefusedInput() const { return ReportRefusals; }
    void SetReportsRefusedInput(bool report) { ReportRefusals = report; }

  private:
    bool ReportRefusals = false;
};

// Integers between two bounds: digits and "+" (and "-" for a negative lower bound) may be typed.
class TRangeValidator : public TValidator {
  public:
    TRangeValidator(long minimum, long maximum);

    std::string ErrorText() const override;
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

// Where validators' messages are shown: a program with windows sets the window layer's message
// box; without one a message goes nowhere, and a caller that must tell it asks ErrorText().
void SetValidatorMessagePresenter(std::function<void(const std::string&)> presenter);
