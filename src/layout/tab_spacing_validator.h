// The validator on the tablature spacing: a ratio to the notation stave's line spacing, typed in
// digits and one decimal point or comma, finished within 0.5 to 4.
#pragma once

#include <string>

#include "platform/core/validator.h"

class TabSpacingValidator : public TValidator {
  public:
    std::string ErrorText() const override;
    bool IsValidInput(std::string& text, bool suppressFill) override;
    bool IsValid(const std::string& text) override;
};
