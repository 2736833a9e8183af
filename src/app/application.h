// The Korvel application object: makes the frame, its menu and icon, and the main window.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/application.h"

class TPrinter;

class KorvelApp : public TApplication {
  public:
    // The main window prints on the system's default printer, or on `printer` when one is given.
    KorvelApp();
    explicit KorvelApp(std::unique_ptr<TPrinter> printer);
    ~KorvelApp() override;
    // The main window opens the design file `fileName` once it is shown (`korvel piano.korvel`).
    void OpenAtStart(std::string fileName) { StartFileName = std::move(fileName); }

  protected:
    void InitMainWindow() override;

  private:
    std::unique_ptr<TPrinter> Printer;  // handed to the main window when it is made
    std::string StartFileName;
};
