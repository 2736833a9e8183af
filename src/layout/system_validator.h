// The validator on the system's field: the characters of a system can be typed, and the finished
// text must be one of 1 to 4 staves of 1 to 9 lines.
#pragma once

#include <string>

#include "platform/core/validator.h"

class SystemValidator : public TValidator {
  public:
    std::string ErrorText() const override;
    bool IsValidInput(std::string& text, bool suppressFill) override;
    bool IsValid(const std::string& text) override;
};
