// A push button: its clicks reach the dialog's command table through the control's id.
#include "button.h"

TButton::TButton(TWindow* parent, int id) : TControl(parent, id) {}
