// A radio button bound to a dialog control: checked, unchecked and read.
#pragma once

#include "control.h"

class TRadioButton : public TControl {
  public:
    TRadioButton(TWindow* parent, int id);

    void Bind(QWidget* widget) override;

    void Check();
    void Uncheck();
    bool IsChecked() const;
};
