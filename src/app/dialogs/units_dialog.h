// The Default Units dialog: one radio button a unit; OK stores the one checked.
#pragma once

#include <memory>

#include "platform/ui/dialog.h"
#include "platform/ui/radio_button.h"
#include "units/distance.h"

class DlgUnits : public TDialog {
  public:
    DlgUnits(TWindow* parent, UnitCode* unit);
    ~DlgUnits() override;

    bool CanClose() override;

  protected:
    void SetupWindow() override;

  private:
    std::unique_ptr<TRadioButton> Inches;
    std::unique_ptr<TRadioButton> Centimetres;
    std::unique_ptr<TRadioButton> Millimetres;
    UnitCode* Unit;
};
