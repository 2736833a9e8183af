// The client window of the frame: owns the design, the page size, the printer and the default
// unit; paints the preview, a sheet at true size or the whole page, and answers every menu
// command. Its roles lie in files named after them: main_window.cpp (construction, the command
// table, leaving), _settings (what the settings file holds, taken in), _settings_menu, _printer
// (printing and the page following the printer's paper), _view, _paint and _help.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/design_saving.h"
#include "app/dialogs/design_window.h"
#include "app/page_drawer.h"
#include "app/window_state.h"
#include "layout/design.h"
#include "layout/system_room.h"
#include "platform/core/off_thread_work.h"
#include "platform/help/window_help.h"
#include "platform/print/printer.h"
#include "resources/program_paths.h"
#include "settings/settings_file.h"

class TFrameWindow;
class TDC;

class KorvelMainWindow : public DesignWindow, public PageDrawer {
  public:
    // With no printer given, the system's default printer.
    explicit KorvelMainWindow(TWindow* parent, std::unique_ptr<TPrinter> printer = nullptr);
    ~KorvelMainWindow() override;

    void Destroy(int retVal = 0) override;
    // Leaving with a design that differs from the saved one asks whether to save it first.
    bool CanClose() override;
    TCommandHandler Find(unsigned id) override;
    void EvCommandEnable(TCommandEnabler& commandEnabler) override;

    void UpdatePageSize(PaperSize& size);
    void DrawStaves(TDC& dc) override;
    bool DesignFitsPage(PaperSize page, ManuscriptDesign design) const override;

    void CmPrint();
    void CmPrintSetup();
    void CmManuscriptDesign();
    void CmStaffStyle();
    void CmPageText();
    void CmSaveSettings();
    void CmUnits();
    void CmCalibrateScreen();
    void CmCalibratePrinter();
    void CmAbout();
    void CmHelpContents();
    void CmShareware();
    void CmTrueSize();
    void CmWholePage();

    const ManuscriptDesign& GetDesign() const { return *Design; }
    const PaperSize& GetPageSize() const { return *PageSize; }
    UnitCode GetDefaultUnit() const { return DefaultUnit; }
    bool GetHelpUsed() const { return Help.Used(); }
    TPrinter& GetPrinter() const { return *Printer; }
    PageView GetPageView() const { return State.View(); }

  private:
    // Takes the design, unit, page, place, calibrations and view the settings file holds.
    void TakeSettings(SettingsFile& settings);
    // Takes a settings file read off the window thread, and shows what it holds.
    void TakeLateSettings(SettingsFile& settings);
    // The page follows the printer's paper once the print system has told it.
    void FollowPrinterPaper();
    // After Print Setup, or a paper chosen in the Print dialog: the page follows the printer.
    void FollowChosenPaper();
    // The page shown last time comes back on a printer with no paper of its own (the PDF file
    // printer), which then prints on it; true when it came back.
    bool TakeBackShownPaper();
    // How Print Setup reads a custom size's sides: in the default unit, through the validator
    // of every length field.
    PaperSizeText CustomPaperText() const;
    // Says so in the frame when the print system gave no answer about the default printer.
    void NoteSilentPrintServer();
    // The frame this window is the client of, or null.
    TFrameWindow* Frame() const;
    // The sheet on screen follows the page size.
    void SizeSheet();
    // The sheet is fitted to the window as the view in force says.
    void FitSheetToView();
    // Shows the page in `view` from now on, and keeps the choice for the next start.
    void ChooseView(PageView view);
    // Says in the status line how large the page is shown, in Whole page.
    void ShowViewScale();
    // The correction of a print queue's jobs, as the settings file kept it or the user's last
    // calibration of it made it; queue names compare in any case, as the print system's do.
    std::optional<PrinterCorrection> PrinterCorrectionOf(const std::string& queue) const;
    void SetPrinterCorrection(const std::string& queue, const PrinterCorrection& correction);
    void ForgetPrinterCorrection(const std::string& queue);

  protected:
    void SetupWindow() override;
    void Paint(TDC& dc, bool erase, const TRect& rect) override;

  private:
    std::unique_ptr<ManuscriptDesign> Design;
    std::unique_ptr<TPrinter> Printer;
    std::unique_ptr<PaperSize> PageSize;
    std::string Caption;
    WindowHelp Help{HelpFilePath};
    UnitCode DefaultUnit = kMillimetreUnit;
    // Knows the design the settings file holds, and asks before a save or a leave would lose one.
    DesignSaving Saving{*this};
    // What the last Staff Style OK that changed the design changed, so that choosing the style
    // before it gives that design back as it was.
    std::optional<StyleChange> LastStyleChange;
    bool PrinterAsked = false;
    std::vector<QueueCorrection> PrinterCorrections;
    // The frame's place, the page shown and the view, for the next start.
    WindowState State;
    // A settings file that may wait, read off the window thread; last, so it goes first.
    OffThreadWork SlowSettingsRead;
};
