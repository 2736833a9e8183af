// The About box: the program's name, the version it was built as, its copyright, its licence and
// the address of its pages.
#pragma once

#include <memory>

#include "platform/ui/control.h"
#include "platform/ui/dialog.h"

class DlgAbout : public TDialog {
  public:
    explicit DlgAbout(TWindow* parent);
    ~DlgAbout() override;

  protected:
    void SetupWindow() override;

  private:
    std::unique_ptr<TControl> Version;
    std::unique_ptr<TControl> Address;
};
