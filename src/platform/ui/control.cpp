// Control objects: bound by id to the widgets their dialog built from its template.
#include "control.h"

#include <QObject>

TControl::TControl(TWindow* parent, int id) : TWindow(parent), Id(id) {}

TControl::~TControl() {
    Unbind();
}

void TControl::Bind(QWidget* widget) {
    Context = std::make_unique<QObject>();
    AttachWidget(widget);
}

// The dialog owns the widget; the control only forgets it.
void TControl::Unbind() {
    Context.reset();
    if (Widget() != nullptr) {
        ReleaseWidget();
    }
}

void TControl::SetChangeHandler(std::function<void()> handler) {
    ChangeHandler = std::move(handler);
}

void TControl::NotifyChange() {
    if (ChangeHandler) {
        ChangeHandler();
    }
}
