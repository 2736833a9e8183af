// A modal dialog built from a dialog template, with its controls at their dialog-unit places.
#pragma once

#include "window.h"

struct DialogTemplate;

class TDialog : public TWindow {
  public:
    TDialog(TWindow* parent, int resourceId);
    TDialog(TWindow* parent, const DialogTemplate& dialogTemplate);
    ~TDialog() override;

    // Runs the dialog modally; returns the id that ended it (IDOK, IDCANCEL or another).
    virtual int Execute();
    // Ends the modal run with `retVal`.
    void Destroy(int retVal = IDCANCEL) override;
    TCommandHandler Find(unsigned id) override;

    const DialogTemplate& Template() const { return *DialogResource; }
    // The widget of control `id`, or null.
    QWidget* ControlWidget(int id) const;

    void CmOk();
    void CmCancel();

  protected:
    // Binds the control objects to their controls; derived classes run it first.
    void SetupWindow() override;
    std::unique_ptr<QWidget> CreateWidget(QWidget* parentWidget) override;

  private:
    const DialogTemplate* DialogResource;
    int Result = IDCANCEL;
};
