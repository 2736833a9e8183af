// An edit control: takes at most text length - 1 typed characters (the program's own text may be
// longer) and asks its validator at the moments the dialogs rely on (each keystroke, leaving the
// box, Tab, the dialog's can-close). A refused keystroke or paste is silent unless the validator
// reports refused input.
#pragma once

#include <memory>

#include "control.h"
#include "platform/core/validator.h"

class TEdit : public TControl {
  public:
    TEdit(TWindow* parent, int id, unsigned textLength);
    ~TEdit() override;

    void SetValidator(std::unique_ptr<TValidator> validator);
    TValidator* GetValidator() const { return Validator.get(); }
    unsigned TextLength() const { return TextLen; }

    void Bind(QWidget* widget) override;
    bool CanClose() override;
    // Runs the validator on the whole text; shows its message when refused.
    bool IsValid(bool reportError);

  private:
    friend class TEditFilter;
    std::unique_ptr<TValidator> Validator;
    unsigned TextLen;
    std::unique_ptr<class TEditFilter> Filter;
};
