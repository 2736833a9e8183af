// Control objects: bound by id to the widgets their dialog built from its template.
#include "control.h"

#include <QAbstractButton>

#include "button.h"

TControl::TControl(TWindow* parent, int id) : TWindow(parent), Id(id) {}

TControl::~TControl() {
    Unbind();
}

void TControl::Bind(QWidget* widget) {
    AttachWidget(widget);
}

// The dialog owns the widget; the control only forgets it.
void TControl::Unbind() {
    if (Widget() != nullptr) {
        ReleaseWidget();
    }
}

TButton::TButton(TWindow* parent, int id) : TControl(parent, id) {}

TRadioButton::TRadioButton(TWindow* parent, int id) : TControl(parent, id) {}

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
