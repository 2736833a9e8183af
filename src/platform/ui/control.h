// A control object bound by id to a control of its dialog's template.
#pragma once

#include <functional>
#include <memory>

#include "window.h"

class QObject;

class TControl : public TWindow {
  public:
    TControl(TWindow* parent, int id);
    ~TControl() override;

    int GetId() const { return Id; }
    // Binds to the dialog's widget for this id; called by the dialog when it is set up.
    virtual void Bind(QWidget* widget);
    void Unbind();
    void Create() override {}

    // Called whenever the control's value changes: an edit's text (the program's own changes
    // included), a radio button's state, the entry the user chooses in a list.
    void SetChangeHandler(std::function<void()> handler);

    // A drawing area of the template is painted here, through the control's Paint.
    void PaintArea(TDC& dc, const TRect& rect) { Paint(dc, true, rect); }

  protected:
    void NotifyChange();
    // What a kind of control connects its change signal with: made by Bind, gone with Unbind,
    // so no signal reaches a control that has let its widget go.
    QObject* NotifyContext() const { return Context.get(); }

  private:
    int Id;
    std::function<void()> ChangeHandler;
    std::unique_ptr<QObject> Context;
};
