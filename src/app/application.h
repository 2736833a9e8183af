// The Korvel application object: makes the frame, its menu and icon, and the main window.
#pragma once

#include "platform/ui/application.h"

class KorvelApp : public TApplication {
  public:
    KorvelApp();

  protected:
    void InitMainWindow() override;
};
