// The validator on the number of bars: only digits can be typed, and the finished number must be
// 0 to the most bars a system takes; both refusals say so in the bars' own words.
#pragma once

#include <string>

#include "platform/core/validator.h"

class BarsValidator : public TRangeValidator {
  public:
    BarsValidator();

    std::string ErrorText() const override;
    bool IsValidInput(std::string& text, bool suppressFill) override;
    bool IsValid(const std::string& text) override;
};
