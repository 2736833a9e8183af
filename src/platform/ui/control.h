// A control object bound by id to a control of its dialog's template.
#pragma once

#include "window.h"

class TControl : public TWindow {
  public:
    TControl(TWindow* parent, int id);
    ~TControl() override;

    int GetId() const { return Id; }
    // Binds to the dialog's widget for this id; called by the dialog when it is set up.
    virtual void Bind(QWidget* widget);
    void Unbind();
    void Create() override {}

  private:
    int Id;
};
