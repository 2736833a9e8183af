// Inside the platform: one run of a dialog's radio buttons, exclusive, kept by the keyboard as a
// classic dialog keeps it.
#pragma once

#include <QButtonGroup>
#include <QPointer>

class QAbstractButton;
class QLabel;

// The buttons in template order. The group is one tab stop, at its checked button; the arrow
// keys move through the buttons in template order, round at the ends, and check the one they
// reach.
class DialogRadioGroup : public QButtonGroup {
  public:
    explicit DialogRadioGroup(QObject* parent);

    void AddButton(QAbstractButton* button);
    // The label whose mnemonic goes to the group: it always leads to the checked button, so
    // the mnemonic never changes the choice.
    void SetLabel(QLabel* label);
    // Where Tab enters the group: the checked button, else its first; null when none can take
    // the focus.
    QAbstractButton* TabStop() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool MoveFrom(QAbstractButton* from, bool forward);
    void PointLabel();

    QPointer<QLabel> Label;
};

// The group of `button` when it is one of a dialog's radio buttons, else null.
DialogRadioGroup* DialogRadioGroupOf(const QWidget& button);
