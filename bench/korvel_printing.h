// Korvel's side of the printing benchmarks: the default design printed through TPrinter.
#pragma once

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "layout/stave_geometry.h"
#include "platform/print/printer.h"
#include "platform/ui/application.h"
#include "printing/printout.h"
#include "resources/resources.h"

class DefaultDesign : public PageDrawer {
  public:
    explicit DefaultDesign(PaperSize page) : Page(page) {}
    void DrawStaves(TDC& dc) override { DrawStaveLines(dc, Design, Page); }

  private:
    ManuscriptDesign Design;
    PaperSize Page;
};

// Korvel prints the default design on `page` through the default TPrinter, once an iteration.
inline void KorvelPrintsPages(benchmark::State& state, PaperSize page) {
    TApplication app("Korvel", KorvelResources());
    TPrinter printer;
    DefaultDesign drawer(page);
    for (auto _ : state) {
        KorvelPrintout printout("Korvel manuscript paper", &drawer);
        printout.Banding = true;
        if (!printer.Print(nullptr, printout, false)) {
            state.SkipWithError("the page was not printed");
            break;
        }
    }
}

// Before the QApplication: the offscreen platform unless another is asked for, and `home` as
// the home folder, so no setting of the user's is read.
inline void PrepareBenchProcess(const QTemporaryDir& home) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("HOME", home.path().toUtf8());
}
