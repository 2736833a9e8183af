// The validator on every length field: the characters of a distance can be typed (and, after a
// number, any mark a user may mean in one, so that none is dropped silently), and the finished
// text must read as one.
#pragma once

#include <string>

#include "platform/core/validator.h"

class KorvelValidator : public TValidator {
  public:
    std::string ErrorText() const override;
    bool IsValidInput(std::string& text, bool suppressFill) override;
    bool IsValid(const std::string& text) override;
};
