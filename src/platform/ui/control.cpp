// Control objects: bound by id to the widgets their dialog built from its template.
#include "control.h"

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
