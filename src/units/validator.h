// The validator on every length field: only characters of a distance can be typed, and the
// finished text must read as one.
#pragma once

#include <string>

#include "platform/validator.h"

class KorvelValidator : public TValidator {
  public:
    void Error() override;
    bool IsValidInput(std::string& text, bool suppressFill) override;
    bool IsValid(const std::string& text) override;
};
