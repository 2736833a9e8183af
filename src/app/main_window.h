// The client window of the frame: owns the design, the page size, the printer and the default
// unit; paints the preview, a sheet at true size or the whole page, and answers every menu
// command.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/dialogs/design_window.h"
#include "app/page_drawer.h"
#include "layout/design.h"
#include "layout/system_room.h"
#include "platform/core/off_thread_work.h"
#include "platform/help/window_help.h"
#include "resources/program_paths.h"
#include "settings/settings_file.h"

class SettingsFile;
class TFrameWindow;
class TDC;
#include "platform/print/printer.h"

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
    void CmSaveSettings();
    void CmUnits();
    void CmCalibrateScreen();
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
    PageView GetPageView() const { return View; }

  private:
    // Takes the design, unit, page, place, calibrations and view the settings file holds.
    void TakeSettings(SettingsFile& settings);
    // Takes a settings file read off the window thread, and shows what it holds.
    void TakeLateSettings(SettingsFile& settings);
    // The page follows the printer's paper once the print system has told it.
    void FollowPrinterPaper();
    // After Print Setup, or a paper chosen in the Print dialog: the page follows the printer.
    void FollowChosenPaper();
    // Says so in the frame when the print system gave no answer about the default printer.
    void NoteSilentPrintServer();
    // Keeps the frame's place and the page shown for the next start, where they changed.
    void KeepWindowState();
    std::optional<PaperSize> ChangedShownPaper() const;
    // Puts the frame where it was last time, when that place is on a screen there now.
    void RestorePlacement();
    std::optional<WindowPlacement> ChangedPlacement() const;
    // The frame this window is the client of, or null.
    TFrameWindow* Frame() const;
    // The sheet on screen follows the page size.
    void SizeSheet();
    // Shows the page in `view` from now on, and keeps the choice for the next start.
    void ChooseView(PageView view);
    // Says in the status line how large the page is shown, in Whole page.
    void ShowViewScale();

  protected:
    void SetupWindow() override;
    void Paint(TDC& dc, bool erase, const TRect& rect) override;

  private:
    // Saves the design; true when it was saved, else the user was told why.
    bool SaveDesign();
    // Saves through `write`: a file that is there but cannot be read is replaced only when the
    // user agrees, and a failure is reported. True when saved.
    // `failure` is the message for a save that fails, "%s" for the file and then the reason.
    bool SaveSettings(const std::string& failure, const std::function<bool(SettingsFile&)>& write);
    void ReportFailedSave(const std::string& failure, const SettingsFile& settings);

    std::unique_ptr<ManuscriptDesign> Design;
    std::unique_ptr<TPrinter> Printer;
    std::unique_ptr<PaperSize> PageSize;
    std::string Caption;
    WindowHelp Help{HelpFilePath};
    UnitCode DefaultUnit = kMillimetreUnit;
    // The design the settings file holds as far as this window knows (last read or saved), or
    // one the user chose not to save on leaving: leaving with it asks nothing.
    ManuscriptDesign SettledDesign;
    // What the last Staff Style OK that changed the design changed, so that choosing the style
    // before it gives that design back as it was.
    std::optional<StyleChange> LastStyleChange;
    // The page shown when the program last ran, from the settings file: the first page is drawn
    // on it until the printer's own paper is known.
    std::optional<PaperSize> LastShownPaper;
    bool PrinterAsked = false;
    // The frame's place from the settings file, and as it was once shown.
    std::optional<WindowPlacement> KeptPlacement;
    std::optional<WindowPlacement> ShownPlacement;
    PageView View = PageView::TrueSize;
    // A settings file that may wait, read off the window thread; last, so it goes first.
    OffThreadWork SlowSettingsRead;
};
