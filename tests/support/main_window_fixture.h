// The real main window, made by the program's own application object in a temporary program
// folder: on the system's default printer, or on a test printer whose every job becomes a PDF
// in the job folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/application.h"
#include "app/main_window.h"
#include "platform/print/printer.h"
#include "platform/ui/frame_window.h"
#include "support/paint_counter.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

class QDialog;
class QWidget;

// The program's help window when it is shown, else null.
QWidget* OpenHelpWindow();

// A printer whose settings can change behind the window's back, as when another program
// changes the printer's defaults.
class ChangeablePrinter : public TPrinter {
  public:
    using TPrinter::TPrinter;
    void ChangeSettings(const DevMode& settings) { GivenSetup = settings; }
};

// The classic codes of the papers the tests print on.
inline constexpr std::int16_t kLetterPaper = 1;
inline constexpr std::int16_t kLegalPaper = 5;
inline constexpr std::int16_t kA4Paper = 9;
inline constexpr std::int16_t kA5Paper = 11;

// Printer settings that give the paper `paper` in `orientation`.
DevMode PaperSetup(std::int16_t paper, std::int16_t orientation = DMORIENT_PORTRAIT);

class MainWindowTest : public ::testing::Test {
  protected:
    // The program lies in <temp>/program/, its configuration folder is <temp>/config/korvel/;
    // it prints on the system's default printer.
    void StartProgram();
    // The program on the test printer with `settings`, a settings file beside it whose
    // "Defaults" section holds the lines of `design`; the preview's paints are counted in
    // Paints from its first paint on.
    void StartProgram(const DevMode& settings, const std::string& design = {});
    void TearDown() override;

    TFrameWindow& Frame() const { return *App->GetMainWindow(); }
    KorvelMainWindow& Client() const {
        return *static_cast<KorvelMainWindow*>(Frame().GetClientWindow());
    }
    // The note in the frame's status line; empty when there is none.
    std::string StatusNote() const;
    // The settings file beside the program, as it stands now.
    std::string SettingsText() const;
    // The test printer; only after the second StartProgram.
    ChangeablePrinter& Printer() const { return *HeldPrinter; }
    std::string ProgramFolder() const { return Folder.Path() + "program/"; }
    std::string JobFolder() const { return Folder.Path() + "jobs/"; }
    std::string JobFile(int job) const {
        return JobFolder() + "job-" + std::to_string(job) + ".pdf";
    }

    // Chooses the menu item with `id` as a user would.
    void ChooseMenuItem(unsigned id);
    // Opens a dialog by `open` (choosing the menu item `command` when empty) and runs `steps`
    // inside it once it is the active window; a dialog the steps leave open is cancelled. Returns
    // whether the dialog had closed by the end of the steps. `name` names it in failures.
    bool InDialog(const char* name, unsigned command, const std::function<void(QDialog&)>& steps,
                  const std::function<void()>& open = {});
    // The paints the preview received since the last call, once every repaint asked for so far
    // has been done.
    int PaintsAfterEvents();

    TempFolder Folder;
    MessageBoxRecorder Messages;
    HelpRecorder Help;
    PaintCounter Paints;
    std::unique_ptr<KorvelApp> App;
    // False: the test printer writes the PDF file the Print dialog names, making copies as
    // pages, as the program's own file printer does.
    bool WritesJobFiles = true;
    // The design file the program is started on, as `korvel FILE` starts it; empty for none.
    std::string StartFile;

  private:
    void Start(std::unique_ptr<TPrinter> printer);

    ChangeablePrinter* HeldPrinter = nullptr;
};
