// The dialog's widget: the keys a classic dialog answers, and its endings sent to its owner.
#include "dialog_widget.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "dialog.h"
#include "dialog_controls.h"

bool IsDialogTabStop(const QWidget& control) {
    return control.property("tabStop").toBool() && control.isEnabled() && !control.isHidden();
}

TDialogWidget::TDialogWidget(TDialog& owner, QWidget* parent) : QDialog(parent), Owner(owner) {}

void TDialogWidget::reject() {
    Owner.DispatchCommand(IDCANCEL);
}

void TDialogWidget::accept() {
    Owner.DispatchCommand(IDOK);
}

// Tab and Shift+Tab go through the template's tab stops in template order, each radio button
// with a tab stop included, wrapping round at the ends.
bool TDialogWidget::focusNextPrevChild(bool next) {
    std::vector<QWidget*> stops;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (IsDialogTabStop(*child)) {
            stops.push_back(child);
        }
    }
    if (stops.empty()) {
        return false;
    }
    const auto at = std::find(stops.begin(), stops.end(), focusWidget());
    std::size_t index = 0;
    if (at != stops.end()) {
        const std::size_t current = static_cast<std::size_t>(at - stops.begin());
        index = next ? (current + 1) % stops.size() : (current + stops.size() - 1) % stops.size();
    } else if (!next) {
        index = stops.size() - 1;
    }
    stops[index]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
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
