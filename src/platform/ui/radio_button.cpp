// A radio button: its state is the bound widget's, so an unbound one reads as unchecked.
#include "radio_button.h"

#include <QAbstractButton>

TRadioButton::TRadioButton(TWindow* parent, int id) : TControl(parent, id) {}

void TRadioButton::Bind(QWidget* widget) {
    TControl::Bind(widget);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QObject::connect(button, &QAbstractButton::toggled, NotifyContext(),
                         [this] { NotifyChange(); });
    }
}

void TRadioButton::Check() {
    if (auto* button = qobject_cast<QAbstractButton*>(Widget())) {
        button->setChecked(true);
    }
}

void TRadioButton::Uncheck() {
    if (auto* button = qobject_cast<QAbstractButton*>(Widget())) {
        button->setChecked(false);
    }
}

bool TRadioButton::IsChecked() const {
    const auto* button = qobject_cast<const QAbstractButton*>(Widget());
    return button != nullptr && button->isChecked();
}
