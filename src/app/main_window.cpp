// KorvelMainWindow: construction, the command table, setting up and leaving.
#include "app/main_window.h"

#include <array>
#include <memory>
#include <utility>

#include "platform/ui/application.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/scroller.h"
#include "resources/ids.h"
#include "resources/program_paths.h"
#include "settings/settings_file.h"

// A settings file that may wait (a FIFO, a device) is read off the window thread, so that the
// window paints the default design at once; the design read follows within the read's bound.
KorvelMainWindow::KorvelMainWindow(TWindow* parent, std::unique_ptr<TPrinter> printer)
    : DesignWindow(parent),
      Design(std::make_unique<ManuscriptDesign>()),
      Printer(printer ? std::move(printer) : std::make_unique<TPrinter>()),
      PageSize(std::make_unique<PaperSize>()) {
    SettingsFile settings(ProgramDirectory, kSettingsFileName);
    if (settings.MayWaitToBeRead()) {
        auto read = std::make_shared<SettingsFile>(settings);
        SlowSettingsRead.Run([read] { read->ReadNow(); },
                             [this, read] { TakeLateSettings(*read); });
    } else {
        TakeSettings(settings);
    }
    // Cut as the window has always cut it, to the 255 characters its caption buffer held beside
    // the terminator, so that a long translation draws as it did.
    Caption = GetApplicationObject()->LoadString(IDS_CAPTION).substr(0, 255);
    Printer->SetPaperSizeText(CustomPaperText());
    SetScroller(std::make_unique<TScroller>(*this));
    FitSheetToView();
    GetScroller()->WhenScaleChanged([this] { ShowViewScale(); });
}

KorvelMainWindow::~KorvelMainWindow() = default;

TCommandHandler KorvelMainWindow::Find(unsigned id) {
    static constexpr std::array<TCommandEntry<KorvelMainWindow>, 17> kCommands{{
        {CM_OPENDESIGN, &KorvelMainWindow::CmOpenDesign},
        {CM_SAVEDESIGN, &KorvelMainWindow::CmSaveDesign},
        {CM_SAVEDESIGNAS, &KorvelMainWindow::CmSaveDesignAs},
        {CM_PRINT, &KorvelMainWindow::CmPrint},
        {CM_PRINTSETUP, &KorvelMainWindow::CmPrintSetup},
        {CM_DESIGN, &KorvelMainWindow::CmManuscriptDesign},
        {CM_STAFFSTYLE, &KorvelMainWindow::CmStaffStyle},
        {CM_SAVESETTINGS, &KorvelMainWindow::CmSaveSettings},
        {CM_UNITS, &KorvelMainWindow::CmUnits},
        {CM_CALIBRATESCREEN, &KorvelMainWindow::CmCalibrateScreen},
        {CM_CALIBRATEPRINTER, &KorvelMainWindow::CmCalibratePrinter},
        {CM_ABOUT, &KorvelMainWindow::CmAbout},
        {CM_HELPCONTENTS, &KorvelMainWindow::CmHelpContents},
        {CM_SHAREWARE, &KorvelMainWindow::CmShareware},
        {CM_TRUESIZE, &KorvelMainWindow::CmTrueSize},
        {CM_WHOLEPAGE, &KorvelMainWindow::CmWholePage},
        {CM_PAGETEXT, &KorvelMainWindow::CmPageText},
    }};
    if (id >= CM_RECENTDESIGN1 && id < CM_RECENTDESIGN1 + kRecentDesignItems) {
        return [this, index = id - CM_RECENTDESIGN1] { OpenRecentDesign(index); };
    }
    return FindInTableOrBase<TWindow>(this, kCommands, id);
}

// The window is shown at once, on the page shown last time (the first time on the paper the
// printer has until the print system answers); the page follows the printer's own paper when
// the answer comes.
void KorvelMainWindow::SetupWindow() {
    TWindow::SetupWindow();
    State.RestorePlacement(Frame());
    TakeBackShownPaper();
    // The page kept from last time needs nothing of the printer's paper, nor the locale's, until
    // the print system answers.
    if (State.LastShownPaper() && Printer->AwaitingSetup()) {
        *PageSize = *State.LastShownPaper();
    } else {
        UpdatePageSize(*PageSize);
        if (State.LastShownPaper() && !Printer->SetupKnown()) {
            *PageSize = *State.LastShownPaper();
        }
    }
    SizeSheet();
    ShowViewScale();
    NoteSilentPrintServer();
    Printer->WhenSetupKnown([this] { FollowPrinterPaper(); });
    Printer->WhenPaperChosen([this] { FollowChosenPaper(); });
    Printer->CorrectJobsBy([this](const std::string& queue) { return PrinterCorrectionOf(queue); });
    if (TFrameWindow* frame = Frame()) {
        frame->DragAcceptFiles(true);
    }
    ShowDesignName();
    // Said once the window is up to own the message, when the file is no design.
    if (!StartFileName.empty()) {
        GetApplicationObject()->WhenMainWindowShown(
            [this, file = StartFileName](TFrameWindow&) { OpenDesignFile(file); });
    }
}

TFrameWindow* KorvelMainWindow::Frame() const {
    TFrameWindow* frame = GetApplicationObject()->GetMainWindow();
    return frame != nullptr && frame->GetClientWindow() == this ? frame : nullptr;
}

bool KorvelMainWindow::CanClose() {
    return TWindow::CanClose() && Saving.MayLeaveWith(*Design);
}

void KorvelMainWindow::Destroy(int retVal) {
    State.Keep(Frame(), *PageSize);
    Help.QuitIfUsed(GetHandle());
    TWindow::Destroy(retVal);
}
