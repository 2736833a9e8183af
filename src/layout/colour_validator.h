// The validator on a colour box: "#rrggbb" or a colour's word, as ParseInkColour reads them.
#pragma once

#include <string>

#include "platform/core/validator.h"

class ColourValidator : public TValidator {
  public:
    std::string ErrorText() const override;
    bool IsValidInput(std::string& text, bool suppressFill) override;
    bool IsValid(const std::string& text) override;
};
