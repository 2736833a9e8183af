// Validators: the checks an edit control runs on its text while typing and when it is left.
#pragma once

#include <string>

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
    long Minimum;
    long Maximum;
};

// Shows a validator's message, captioned with the application's name and with the exclamation
// icon: owned by the main window's last active pop-up when that is one of the program's windows,
// else task-modal without an owner.
void ShowValidatorMessage(const std::string& text);
