// DlgUnits: any code but centimetres and inches shows as millimetres; OK asks millimetres first,
// then centimetres, and takes inches otherwise.
#include "app/dialogs/units_dialog.h"

#include "resources/ids.h"

DlgUnits::DlgUnits(TWindow* parent, UnitCode* unit)
    : TDialog(parent, DIALOG_UNITS),
      Inches(std::make_unique<TRadioButton>(this, IDC_UNITS_INCHES)),
      Centimetres(std::make_unique<TRadioButton>(this, IDC_UNITS_CENTIMETRES)),
      Millimetres(std::make_unique<TRadioButton>(this, IDC_UNITS_MILLIMETRES)),
      Unit(unit) {}

DlgUnits::~DlgUnits() = default;

void DlgUnits::SetupWindow() {
    TDialog::SetupWindow();
    if (*Unit == kInchUnit) {
        Inches->Check();
    } else if (*Unit == kCentimetreUnit) {
        Centimetres->Check();
    } else {
        Millimetres->Check();
    }
}

bool DlgUnits::CanClose() {
    if (Millimetres->IsChecked()) {
        *Unit = kMillimetreUnit;
    } else if (Centimetres->IsChecked()) {
        *Unit = kCentimetreUnit;
    } else {
        *Unit = kInchUnit;
    }
    return true;
}
