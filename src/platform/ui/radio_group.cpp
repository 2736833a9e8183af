// The radio buttons of one group: one tab stop at the checked button, the arrow keys walking the
// group in template order and checking as they go, and a label that leads to the checked one.
#include "radio_group_p.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>

namespace {

bool CanTakeFocus(const QAbstractButton& button) {
    return button.isEnabled() && !button.isHidden();
}

}  // namespace

DialogRadioGroup::DialogRadioGroup(QObject* parent) : QButtonGroup(parent) {
    setExclusive(true);
    connect(this, &QButtonGroup::buttonToggled, this, [this] { PointLabel(); });
}

void DialogRadioGroup::AddButton(QAbstractButton* button) {
    addButton(button);
    button->installEventFilter(this);
    PointLabel();
}

void DialogRadioGroup::SetLabel(QLabel* label) {
    Label = label;
    PointLabel();
}

QAbstractButton* DialogRadioGroup::TabStop() const {
    if (QAbstractButton* checked = checkedButton(); checked != nullptr && CanTakeFocus(*checked)) {
        return checked;
    }
    for (QAbstractButton* button : buttons()) {
        if (CanTakeFocus(*button)) {
            return button;
        }
    }
    return nullptr;
}

bool DialogRadioGroup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != 0) {
        return false;
    }
    auto* button = qobject_cast<QAbstractButton*>(watched);
    switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_Right:
            return MoveFrom(button, true);
        case Qt::Key_Up:
        case Qt::Key_Left:
            return MoveFrom(button, false);
        default:
            return false;
    }
}

// The next button that can take the focus, in template order and round at the ends, takes it
// and is checked.
bool DialogRadioGroup::MoveFrom(QAbstractButton* from, bool forward) {
    const QList<QAbstractButton*> order = buttons();
    const qsizetype count = order.size();
    const qsizetype at = order.indexOf(from);
    if (at < 0) {
        return false;
    }
    for (qsizetype step = 1; step < count; ++step) {
        QAbstractButton* next = order.at((at + (forward ? step : count - step)) % count);
        if (CanTakeFocus(*next)) {
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            next->setChecked(true);
            return true;
        }
    }
    return true;
}

void DialogRadioGroup::PointLabel() {
    if (Label != nullptr) {
        Label->setBuddy(TabStop());
    }
}

DialogRadioGroup* DialogRadioGroupOf(const QWidget& button) {
    const auto* radio = qobject_cast<const QAbstractButton*>(&button);
    return radio != nullptr ? dynamic_cast<DialogRadioGroup*>(radio->group()) : nullptr;
}
