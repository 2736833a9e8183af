// Inside the platform: the QDialog of a TDialog, with the classic keyboard: Tab in template
// order, Enter for the focused or default push button or OK, Escape and Close as Cancel, F1 as
// the Help button.
#pragma once

#include <QDialog>

class TDialog;

// Whether the control is one of the template's tab stops, now enabled and shown; of a radio
// group, only the button where Tab enters it. Kept apart from the focus policy, which Qt changes
// for the radio buttons of an exclusive group as the focus moves.
bool IsDialogTabStop(const QWidget& control);

class TDialogWidget : public QDialog {
  public:
    TDialogWidget(TDialog& owner, QWidget* parent);

    // Escape and the window's Close come here: the dialog's own cancel handling.
    void reject() override;
    void accept() override;
    void EndWith(int result) { QDialog::done(result); }

  protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // Clicks the Help button, when there is one to press.
    void PressHelp();

    TDialog& Owner;
};
