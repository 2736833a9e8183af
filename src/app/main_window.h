// The client window of the frame: owns the design, the page size, the printer and the default
// unit; paints the preview, a sheet at true size or the whole page, and answers every menu
// command. Its roles lie in files named after them: main_window.cpp (construction, the command
// table, leaving), _settings (what the settings file holds, taken in), _settings_menu,
// _design_files (designs opened from and saved to files of their own, the title), _printer
// (printing and the page following the printer's paper), _view, _paint and _help.
#pragma once

#include <cstddef>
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
#include "platform/ui/file_dialog.h"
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
    // A design file dropped on the window is opened, as File > Open design opens it.
    void EvDropFiles(const std::vector<std::string>& files) override;

    void UpdatePageSize(PaperSize& size);
    void DrawStaves(TDC& dc) override;
    bool DesignFitsPage(PaperSize page, ManuscriptDesign design) const override;

    void CmOpenDesign();
    void CmSaveDesign();
    void CmSaveDesignAs();
    // Opens the design file `fileName` (an absolute path) once the window is set up, as a file
    // named on the command line is.
    void OpenAtStart(std::string fileName) { StartFileName = std::move(fileName); }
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
    // The design file the design was opened from or saved to last; empty when none.
    const std::string& GetDesignFileName() const { return DesignFileName; }
    const std::vector<std::string>& GetRecentDesigns() const { return RecentDesigns; }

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

    // The design file dialog's request, titled `title`, starting at the design's file.
    OpenFileName DesignFileDialog(const std::string& title) const;
    // Whether the window's design may give way to another, asking first about changes not saved.
    bool MayReplaceDesign();
    // Takes the design of `fileName`; false, having said why, when it is none.
    bool OpenDesignFile(const std::string& fileName);
    // Saves the design to `fileName`, which is its file from then on; false, having said why,
    // when it is not saved.
    bool SaveDesignFile(const std::string& fileName);
    void OpenRecentDesign(std::size_t index);
    // Puts `fileName` first in the recent designs, and keeps the list.
    void KeepAsRecent(const std::string& fileName);
    void DropGoneRecentDesigns();
    // The text of the recent design's item, or that it is not shown.
    void ShowRecentDesign(TCommandEnabler& commandEnabler) const;
    // The frame's title names the design's file, with a mark while the design differs from it.
    void ShowDesignName();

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
    // The design's own file, and the design as it holds it, since it was opened or saved.
    std::string DesignFileName;
    ManuscriptDesign FileDesign;
    // The recent design files, the latest first, as the settings file keeps them.
    std::vector<std::string> RecentDesigns;
    std::string StartFileName;
    // The program's title, before any design's name.
    std::string FrameTitle;
    // The frame's place, the page shown and the view, for the next start.
    WindowState State;
    // A settings file that may wait, read off the window thread; last, so it goes first.
    OffThreadWork SlowSettingsRead;
};
