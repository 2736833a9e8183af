// The window that holds the live design: the Manuscript Design dialog is its child and asks it
// whether a design fits the page.
#pragma once

#include "layout/design.h"
#include "platform/ui/window.h"

class DesignWindow : public TWindow {
  public:
    using TWindow::TWindow;

    virtual bool DesignFitsPage(PaperSize page, ManuscriptDesign design) const = 0;
};
