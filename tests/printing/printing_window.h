// The real main window made as the program makes it, in a temporary program folder, on the test
// printer: every job becomes a PDF in the job folder.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <memory>
#include <string>

#include "app/main_window.h"
#include "platform/print/printer.h"
#include "platform/ui/application.h"
#include "platform/ui/frame_window.h"
#include "resources/ids.h"
#include "resources/program_paths.h"
#include "resources/resources.h"
#include "support/menu.h"
#include "support/modal.h"
#include "support/paint_counter.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

// A printer whose settings can change behind the window's back, as when another program
// changes the printer's defaults.
class ChangeablePrinter : public TPrinter {
  public:
    using TPrinter::TPrinter;
    void ChangeSettings(const DevMode& settings) { GivenSetup = settings; }
};

// The frame, its menu and the main window, as the program's own application object makes them,
// with the given printer.
class PrintingTestApp : public TApplication {
  public:
    explicit PrintingTestApp(std::unique_ptr<TPrinter> printer)
        : TApplication("Korvel", KorvelResources()), Printer(std::move(printer)) {}

  protected:
    void InitMainWindow() override {
        char title[80];
        LoadString(IDS_TITLE, title, sizeof title);
        auto client = std::make_unique<KorvelMainWindow>(nullptr, std::move(Printer));
        SetMainWindow(std::make_unique<TFrameWindow>(nullptr, title, std::move(client), false));
        GetMainWindow()->AssignMenu(MENU_MAIN);
        GetMainWindow()->SetIcon(this, ICON_APPLICATION);
    }

  private:
    std::unique_ptr<TPrinter> Printer;
};

// The classic codes of the papers the tests print on.
inline constexpr std::int16_t kLetterPaper = 1;
inline constexpr std::int16_t kLegalPaper = 5;
inline constexpr std::int16_t kA4Paper = 9;
inline constexpr std::int16_t kA5Paper = 11;

inline DevMode PaperSetup(std::int16_t paper, std::int16_t orientation = DMORIENT_PORTRAIT) {
    DevMode mode;
    mode.dmFields = DM_PAPERSIZE | DM_ORIENTATION;
    mode.dmPaperSize = paper;
    mode.dmOrientation = orientation;
    return mode;
}

class PrintingWindowTest : public ::testing::Test {
  protected:
    // `design` holds lines of the settings file's "Defaults" section.
    void StartProgram(const DevMode& settings, const std::string& design = {}) {
        Folder.Write("program/korvel.ini", "[Defaults]\n" + design);
        QDir().mkpath(QString::fromStdString(JobFolder()));
        SetProgramPaths(Folder.Path() + "program/korvel");
        auto printer = std::make_unique<ChangeablePrinter>(
            settings, WritesJobFiles ? JobFolder() : std::string());
        HeldPrinter = printer.get();
        App = std::make_unique<PrintingTestApp>(std::move(printer));
        ASSERT_TRUE(App->InitInstance());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame().Widget()));
        Client().Widget()->installEventFilter(&Paints);
        QTest::qWait(50);
    }

    void TearDown() override {
        ClearModalActions();
        App.reset();
    }

    TFrameWindow& Frame() const { return *App->GetMainWindow(); }
    KorvelMainWindow& Client() const {
        return *static_cast<KorvelMainWindow*>(Frame().GetClientWindow());
    }
    ChangeablePrinter& Printer() const { return *HeldPrinter; }
    std::string JobFolder() const { return Folder.Path() + "jobs/"; }
    std::string JobFile(int job) const {
        return JobFolder() + "job-" + std::to_string(job) + ".pdf";
    }

    // Chooses the menu item with `id` as a user would.
    void ChooseMenuItem(unsigned id) {
        ASSERT_TRUE(TriggerMenuItem(Frame().Widget(), id)) << "no menu item for command " << id;
    }

    // The paints the preview receives from now until the events waiting have run.
    int PaintsAfterEvents() {
        QTest::qWait(50);
        return std::exchange(Paints.Paints, 0);
    }

    TempFolder Folder;
    MessageBoxRecorder Messages;
    PaintCounter Paints;
    std::unique_ptr<PrintingTestApp> App;
    ChangeablePrinter* HeldPrinter = nullptr;
    // False: the printer writes the PDF file the Print dialog names, making copies as pages, as
    // the program's own file printer does.
    bool WritesJobFiles = true;
};
