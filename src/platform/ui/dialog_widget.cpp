// The dialog's widget: the keys a classic dialog answers, and its endings sent to its owner.
#include "dialog_widget_p.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>

#include "dialog.h"
#include "dialog_controls_p.h"
#include "radio_group_p.h"

// A group of radio buttons is one stop, at its checked button, whatever the template says of
// each button: the keyboard must reach the group, and the arrow keys the rest of it.
bool IsDialogTabStop(const QWidget& control) {
    if (const DialogRadioGroup* group = DialogRadioGroupOf(control)) {
        return group->TabStop() == &control;
    }
    return control.property("tabStop").toBool() && control.isEnabled() && !control.isHidden();
}

TDialogWidget::TDialogWidget(TDialog& owner, QWidget* parent) : QDialog(parent), Owner(owner) {}

void TDialogWidget::reject() {
    Owner.DispatchCommand(IDCANCEL);
}

void TDialogWidget::accept() {
    Owner.DispatchCommand(IDOK);
}

// Tab and Shift+Tab go from the focused control to the next or previous tab stop in template
// order, each radio group one stop, wrapping round at the ends. The focus may be on a control
// that is no stop itself (an unchecked radio button): the way on starts from its place.
bool TDialogWidget::focusNextPrevChild(bool next) {
    const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const qsizetype count = controls.size();
    qsizetype at = controls.indexOf(focusWidget());
    if (at < 0) {
        at = next ? count - 1 : 0;  // nothing focused: from the first stop, or back from the last
    }
    for (qsizetype step = 1; step <= count; ++step) {
        QWidget* candidate = controls.at(next ? (at + step) % count : (at - step + count) % count);
        if (IsDialogTabStop(*candidate)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

// The help key (F1) does what the dialog's Help button does, when it has one that can be
// pressed; a dialog without Help ignores it.
void TDialogWidget::PressHelp() {
    auto* help = findChild<QAbstractButton*>(ControlObjectName(IDHELP), Qt::FindDirectChildrenOnly);
    if (help != nullptr && help->isEnabled() && help->isVisible()) {
        help->click();
    }
}

// Enter as the classic dialog manager takes it: the focused push button, else the default
// push button, else OK.
void TDialogWidget::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::HelpContents)) {
        PressHelp();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != 0) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget());
        focused != nullptr && focused->isEnabled()) {
        focused->click();
        return;
    }
    for (QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        if (button->isDefault()) {
            if (button->isEnabled() && button->isVisible()) {
                button->click();
            }
            return;
        }
    }
    auto* ok = findChild<QPushButton*>(ControlObjectName(IDOK), Qt::FindDirectChildrenOnly);
    if (ok == nullptr || ok->isEnabled()) {
        Owner.DispatchCommand(IDOK);
    }
}
