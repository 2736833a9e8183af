// Push buttons and radio buttons bound to dialog controls.
#pragma once

#include "control.h"

class TButton : public TControl {
  public:
    TButton(TWindow* parent, int id);
};

class TRadioButton : public TControl {
  public:
    TRadioButton(TWindow* parent, int id);

    void Check();
    void Uncheck();
    bool IsChecked() const;
};
