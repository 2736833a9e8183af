// Korvel's side of the printing benchmarks: the default design printed through TPrinter.
#pragma once

#include <QTemporaryDir>

#include "app/korvel_printout.h"
#include "drawing/staff_paper.h"
#include "layout/stave_geometry.h"
#include "platform/print/printer.h"
#include "platform/ui/application.h"
#include "resources/resources.h"

class DefaultDesign : public PageDrawer {
  public:
    explicit DefaultDesign(PaperSize page) : Page(page) {}
    void DrawStaves(TDC& dc) override { DrawStaveLines(dc, Design, Page); }

  private:
    ManuscriptDesign Design;
    PaperSize Page;
};

// Korvel's printing as a program has it: its application, the default TPrinter and the default
// design on `page`.
class KorvelPagePrinter {
  public:
    explicit KorvelPagePrinter(PaperSize page) : App("Korvel", KorvelResources()), Drawer(page) {}

    // One page through the printer; false when it was not printed.
    bool PrintOne() {
        KorvelPrintout printout("Korvel manuscript paper", &Drawer);
        printout.Banding = true;
        return Printer.Print(nullptr, printout, false);
    }

  private:
    TApplication App;
    TPrinter Printer;
    DefaultDesign Drawer;
};

// Before the QApplication: the offscreen platform unless another is asked for, and `home` as
// the home folder, so no setting of the user's is read.
inline void PrepareBenchProcess(const QTemporaryDir& home) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("HOME", home.path().toUtf8());
}
