// A push button bound to a dialog control.
#pragma once

#include "control.h"

class TButton : public TControl {
  public:
    TButton(TWindow* parent, int id);
};
