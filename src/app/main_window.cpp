// KorvelMainWindow: construction, the preview, the page size and the shell's commands.
#include "app/main_window.h"

#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "app/dialogs/manuscript_dialog.h"
#include "app/dialogs/paper_size_dialog.h"
#include "app/dialogs/screen_calibration_dialog.h"
#include "app/dialogs/staff_style_dialog.h"
#include "app/dialogs/units_dialog.h"
#include "app/korvel_printout.h"
#include "app/start_up_notes.h"
#include "drawing/staff_paper.h"
#include "layout/fit_message.h"
#include "layout/printer_paper.h"
#include "layout/stave_geometry.h"
#include "platform/core/shown_text.h"
#include "platform/core/translation.h"
#include "platform/draw/dc.h"
#include "platform/help/help.h"
#include "platform/print/printer.h"
#include "platform/ui/application.h"
#include "platform/ui/command_enabler.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/screen_resolution.h"
#include "platform/ui/scroller.h"
#include "platform/ui/status_note.h"
#include "platform/ui/system.h"
#include "resources/ids.h"
#include "resources/messages.h"
#include "resources/program_paths.h"
#include "settings/settings_file.h"

namespace {

TScroller::Fit FitOf(PageView view) {
    return view == PageView::WholePage ? TScroller::Fit::WholeSheet : TScroller::Fit::TrueSize;
}

// The message of a calibration that could not be kept, in the user's language.
std::string CalibrationFailure() {
    return Translate("KorvelMainWindow",
                     "The screen's calibration could not be saved to \"%s\": %s");
}

// "Whole page: 42% of true size", in the user's language.
std::string WholePageNote(double scale) {
    return FilledMessage(Translate("KorvelMainWindow", "Whole page: %s of true size"),
                         {std::to_string(std::lround(scale * 100)) + "%"});
}

// A size kept from before has no portrait dimensions of its own to turn: the orientation chosen
// now decides which of its edges runs across, so the preview and the fit check see the sheet the
// printer will use.
void TurnKeptSize(PaperSize& size, const DevMode& settings) {
    const bool landscape =
        (settings.dmFields & DM_ORIENTATION) != 0 && settings.dmOrientation == DMORIENT_LANDSCAPE;
    if (landscape != (size.Width > size.Height)) {
        std::swap(size.Width, size.Height);
    }
}
}  // namespace

// What the settings file holds, taken into the window: at start-up, or once a file that may wait
// (a FIFO) has been read off the window thread.
void KorvelMainWindow::TakeSettings(SettingsFile& settings) {
    settings.ReadDesign(*Design);
    settings.ReadUnits(&DefaultUnit);
    LastShownPaper = settings.ReadShownPaper();
    KeptPlacement = settings.ReadWindowPlacement();
    ForgetScreenCorrections();
    for (const ScreenCalibration& calibration : settings.ReadScreenCalibrations()) {
        SetScreenCorrection(calibration.screen, calibration.factor);
    }
    View = settings.ReadPageView();
    SettledDesign = *Design;
    // The help window keeps its place beside the design, in the program's own file, unless that
    // file may wait: the help window reads it on the window thread.
    SetHelpSettingsFile(settings.MayWaitToBeRead() ? std::string() : settings.GetFileName());
    if (!settings.Readable()) {
        // Said once the window is up to own the message, over the default design it shows.
        GetApplicationObject()->WhenMainWindowShown(
            [text = LoadFilledMessage(IDS_SETTINGS_UNREADABLE,
                                      {settings.UnreadableFileName(), settings.ReadError()})](
                TFrameWindow& frame) {
                frame.GetClientWindow()->MessageBox(text, GetApplicationObject()->GetName(),
                                                    MB_OK | MB_ICONEXCLAMATION);
            });
    }
    // What of the stored staff style is drawn otherwise than stored, said in the status line once
    // the window is up: the file keeps it as it is until the user saves.
    std::string styleNote;
    if (settings.StyleUnreadable()) {
        styleNote = Translate("KorvelMainWindow",
                              "The stored staff style could not be read: the single five-line "
                              "stave is used.");
    } else if (!settings.UnreadableStyleKeys().empty()) {
        styleNote = Translate("KorvelMainWindow",
                              "Part of the stored staff style could not be read: the default is "
                              "used there.");
    }
    if (settings.SpacingCorrected()) {
        styleNote += (styleNote.empty() ? "" : " ") +
                     Translate("KorvelMainWindow",
                               "The stored staff style let staves run into one another: they are "
                               "drawn at the nearest spacing that keeps them apart.");
    }
    // The other stored values read otherwise than written, and a system paper that names none.
    for (const std::string& note : {StoredValuesNote(settings), UnknownSystemPaperNote()}) {
        styleNote += (styleNote.empty() || note.empty() ? "" : " ") + note;
    }
    if (!styleNote.empty()) {
        GetApplicationObject()->WhenMainWindowShown(
            [styleNote](TFrameWindow& frame) { ShowStatusNote(frame, styleNote); });
    }
}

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
    SetScroller(std::make_unique<TScroller>(*this));
    GetScroller()->SetFit(FitOf(View));
    GetScroller()->WhenScaleChanged([this] { ShowViewScale(); });
}

KorvelMainWindow::~KorvelMainWindow() = default;

// A design the user changed meanwhile stays, as an unsaved change over the one read.
void KorvelMainWindow::TakeLateSettings(SettingsFile& settings) {
    const std::optional<ManuscriptDesign> changed =
        *Design != SettledDesign ? std::optional(*Design) : std::nullopt;
    TakeSettings(settings);
    if (changed) {
        *Design = *changed;
    }
    GetScroller()->SetFit(FitOf(View));
    ShowViewScale();
    InvalidateRect(GetHandle(), nullptr, true);
}

TCommandHandler KorvelMainWindow::Find(unsigned id) {
    static constexpr std::array<TCommandEntry<KorvelMainWindow>, 12> kCommands{{
        {CM_PRINT, &KorvelMainWindow::CmPrint},
        {CM_PRINTSETUP, &KorvelMainWindow::CmPrintSetup},
        {CM_DESIGN, &KorvelMainWindow::CmManuscriptDesign},
        {CM_STAFFSTYLE, &KorvelMainWindow::CmStaffStyle},
        {CM_SAVESETTINGS, &KorvelMainWindow::CmSaveSettings},
        {CM_UNITS, &KorvelMainWindow::CmUnits},
        {CM_CALIBRATESCREEN, &KorvelMainWindow::CmCalibrateScreen},
        {CM_ABOUT, &KorvelMainWindow::CmAbout},
        {CM_HELPCONTENTS, &KorvelMainWindow::CmHelpContents},
        {CM_SHAREWARE, &KorvelMainWindow::CmShareware},
        {CM_TRUESIZE, &KorvelMainWindow::CmTrueSize},
        {CM_WHOLEPAGE, &KorvelMainWindow::CmWholePage},
    }};
    return FindInTableOrBase<TWindow>(this, kCommands, id);
}

// The window is shown at once, on the page shown last time (the first time on the paper the
// printer has until the print system answers); the page follows the printer's own paper when
// the answer comes.
void KorvelMainWindow::SetupWindow() {
    TWindow::SetupWindow();
    RestorePlacement();
    UpdatePageSize(*PageSize);
    if (LastShownPaper && !Printer->SetupKnown()) {
        *PageSize = *LastShownPaper;
    }
    SizeSheet();
    ShowViewScale();
    NoteSilentPrintServer();
    Printer->WhenSetupKnown([this] { FollowPrinterPaper(); });
    Printer->WhenPaperChosen([this] { FollowChosenPaper(); });
}

void KorvelMainWindow::FollowPrinterPaper() {
    const PaperSize before = *PageSize;
    UpdatePageSize(*PageSize);
    NoteSilentPrintServer();
    if (*PageSize != before) {
        SizeSheet();
        InvalidateRect(GetHandle(), nullptr, true);
    }
}

void KorvelMainWindow::NoteSilentPrintServer() {
    if (Printer->DefaultsUnanswered()) {
        ShowStatusNote(*this, Translate("KorvelMainWindow",
                                        "The print server did not answer: "
                                        "the page is the system's paper."));
    }
}

void KorvelMainWindow::Paint(TDC& dc, bool, const TRect&) {
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(5, 5, Caption);
    DrawStaves(dc);
    // Only once the first page is drawn is the print system loaded and asked.
    if (!std::exchange(PrinterAsked, true)) {
        Printer->AskDefaults();
    }
}

void KorvelMainWindow::Destroy(int retVal) {
    KeepWindowState();
    Help.QuitIfUsed(GetHandle());
    TWindow::Destroy(retVal);
}

// The page shown when it is not the one kept already.
std::optional<PaperSize> KorvelMainWindow::ChangedShownPaper() const {
    if (LastShownPaper == *PageSize || PageSize->Width <= 0 || PageSize->Height <= 0) {
        return std::nullopt;
    }
    return *PageSize;
}

// Written only when they changed, both in one replacement of the settings file: into a file
// made for them where a save would make one, when there is none yet, with the design left
// unsaved. A file that cannot be written only loses the hints for the next start, which is not
// worth a message at leaving.
void KorvelMainWindow::KeepWindowState() {
    const std::optional<WindowPlacement> placement = ChangedPlacement();
    const std::optional<PaperSize> paper = ChangedShownPaper();
    if (!placement && !paper) {
        return;
    }
    SettingsFile settings(ProgramDirectory, kSettingsFileName);
    if (!settings.WriteWindowState(paper, placement)) {
        return;
    }
    if (placement) {
        KeptPlacement = placement;
    }
    if (paper) {
        LastShownPaper = paper;
    }
}

TFrameWindow* KorvelMainWindow::Frame() const {
    TFrameWindow* frame = GetApplicationObject()->GetMainWindow();
    return frame != nullptr && frame->GetClientWindow() == this ? frame : nullptr;
}

// Runs before the frame is first shown, so it opens where it was. A place on no screen there
// now (a monitor unplugged, a smaller display) leaves the default place and size. The place as
// shown is noted once the window manager has had its say, to tell a change at leaving.
void KorvelMainWindow::RestorePlacement() {
    TFrameWindow* frame = Frame();
    if (frame == nullptr) {
        return;
    }
    if (KeptPlacement && IsOnAScreen(KeptPlacement->rcNormalPosition)) {
        SetWindowPlacement(frame->GetHandle(), *KeptPlacement);
    }
    GetApplicationObject()->WhenMainWindowShown([this](TFrameWindow& shown) {
        WindowPlacement placement;
        if (GetWindowPlacement(shown.GetHandle(), &placement)) {
            ShownPlacement = placement;
        }
    });
}

// The frame's place when it moved or changed size since it was shown, and is not the one kept.
std::optional<WindowPlacement> KorvelMainWindow::ChangedPlacement() const {
    TFrameWindow* frame = Frame();
    WindowPlacement placement;
    if (frame == nullptr || !ShownPlacement ||
        !GetWindowPlacement(frame->GetHandle(), &placement) || placement == *ShownPlacement ||
        placement == KeptPlacement) {
        return std::nullopt;
    }
    return placement;
}

// The page size from the printer's settings: their own dimensions, else the paper table, else
// what the user types in the Unknown Paper Size dialog. Landscape turns a size found here; a
// size kept after Cancel is turned to the orientation chosen now.
void KorvelMainWindow::UpdatePageSize(PaperSize& size) {
    const DevMode settings = Printer->GetSetup();
    if (const std::optional<PaperSize> known = PrinterPaperSize(settings)) {
        size = *known;
    } else {
        PaperEntry typed;
        DlgPaperSize dialog(this, &typed, DefaultUnit);
        if (dialog.Execute() == IDOK) {
            size.Width = typed.Width;
            size.Height = typed.Height;
        } else if (size.Width != 0 || size.Height != 0) {
            TurnKeptSize(size, settings);
            return;
        } else {
            // Nothing in force yet: the locale's default paper, never a size nobody chose.
            size = PrinterPaperSize(LocaleDefaultSetup()).value_or(PaperSize{});
        }
    }
    TurnForOrientation(size, settings);
}

void KorvelMainWindow::DrawStaves(TDC& dc) {
    DrawStaveLines(dc, *Design, *PageSize);
}

bool KorvelMainWindow::DesignFitsPage(PaperSize page, ManuscriptDesign design) const {
    return StavesFitPage(page, design);
}

void KorvelMainWindow::CmPrint() {
    char title[80];
    GetApplicationObject()->LoadString(IDS_PRINTOUT_TITLE, title, sizeof title);
    KorvelPrintout printout(title, this);
    printout.Banding = true;
    Printer->Print(this, printout, true);
}

void KorvelMainWindow::CmPrintSetup() {
    Printer->Setup(this);
    FollowChosenPaper();
}

// After Print Setup, or a paper chosen in the Print dialog: the page follows the printer's
// settings, with a warning when the design no longer fits it.
void KorvelMainWindow::FollowChosenPaper() {
    UpdatePageSize(*PageSize);
    SizeSheet();
    if (!DesignFitsPage(*PageSize, *Design)) {
        MessageBox(LoadJoinedMessage(MisfitMessage(*PageSize, *Design), IDS_BELOW_MARGIN_ADVICE),
                   GetApplicationObject()->GetName(), MB_OK | MB_ICONEXCLAMATION);
    }
    InvalidateRect(GetHandle(), nullptr, true);
}

// The dialog gives the design back only on OK; the preview is drawn again either way.
void KorvelMainWindow::CmManuscriptDesign() {
    {
        KorvelManuscriptDlg dialog(this, Design.get(), PageSize.get(), DefaultUnit);
        dialog.Execute();
    }
    InvalidateRect(GetHandle(), nullptr, true);
}

// As the design dialog: the style is taken only on OK, the preview is drawn again either way.
// An OK that changed the design is kept as the last change of style.
void KorvelMainWindow::CmStaffStyle() {
    {
        const ManuscriptDesign before = *Design;
        DlgStaffStyle dialog(this, Design.get(), PageSize.get(), DefaultUnit,
                             LastStyleChange ? &*LastStyleChange : nullptr);
        if (dialog.Execute() == IDOK && *Design != before) {
            LastStyleChange = StyleChange{before, *Design};
        }
    }
    InvalidateRect(GetHandle(), nullptr, true);
}

void KorvelMainWindow::CmSaveSettings() {
    SaveDesign();
}

// The unit is written after Cancel too, unchanged; nothing is drawn differently.
void KorvelMainWindow::CmUnits() {
    {
        DlgUnits dialog(this, &DefaultUnit);
        dialog.Execute();
    }
    SaveSettings(Translate("KorvelMainWindow", "The default unit could not be saved to \"%s\": %s"),
                 [this](SettingsFile& settings) { return settings.WriteUnits(DefaultUnit); });
}

// The calibration of the screen the dialog was on takes effect at once and is kept for the next
// start; one that cannot be saved is reported and stays in force for this run.
void KorvelMainWindow::CmCalibrateScreen() {
    std::string screen;
    double correction = 1;
    int ended = IDCANCEL;
    {
        DlgCalibrateScreen dialog(this, DefaultUnit);
        ended = dialog.Execute();
        screen = dialog.GetScreen();
        correction = dialog.GetCorrection();
    }
    if (screen.empty()) {
        return;
    }
    if (ended == IDOK) {
        SetScreenCorrection(screen, correction);
        SaveSettings(CalibrationFailure(), [&](SettingsFile& settings) {
            return settings.WriteScreenCalibration({screen, correction});
        });
    } else if (ended == IDC_CALIBRATION_RESET) {
        SetScreenCorrection(screen, 1.0);
        SaveSettings(CalibrationFailure(), [&](SettingsFile& settings) {
            return settings.RemoveScreenCalibration(screen);
        });
    } else {
        return;
    }
    InvalidateRect(GetHandle(), nullptr, true);
}

// Yes saves and leaves, unless the save fails; No leaves; Cancel stays.
bool KorvelMainWindow::CanClose() {
    if (!TWindow::CanClose()) {
        return false;
    }
    if (*Design == SettledDesign) {
        return true;
    }
    switch (MessageBox(GetApplicationObject()->LoadString(IDS_SAVE_CHANGED_DESIGN),
                       GetApplicationObject()->GetName(), MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDYES:
            return SaveDesign();
        case IDNO:
            // Not asked again for this design, when the session's end closes the window next.
            SettledDesign = *Design;
            return true;
        default:
            return false;
    }
}

bool KorvelMainWindow::SaveDesign() {
    const bool saved = SaveSettings(
        Translate("KorvelMainWindow", "The manuscript settings could not be saved to \"%s\": %s"),
        [this](SettingsFile& settings) { return settings.WriteDesign(*Design); });
    if (saved) {
        SettledDesign = *Design;
    }
    return saved;
}

// A file that cannot be read holds something this program cannot see, so it is lost only
// when the user says so; No saves nothing.
bool KorvelMainWindow::SaveSettings(const std::string& failure,
                                    const std::function<bool(SettingsFile&)>& write) {
    SettingsFile settings(ProgramDirectory, kSettingsFileName);
    if (write(settings)) {
        return true;
    }
    if (settings.LastWriteFoundUnreadable()) {
        const std::string question = LoadFilledMessage(
            IDS_REPLACE_UNREADABLE, {settings.GetFileName(), settings.LastWriteError()});
        if (MessageBox(question, GetApplicationObject()->GetName(), MB_YESNO | MB_ICONQUESTION) !=
            IDYES) {
            return false;
        }
        settings.ReplaceUnreadable();
        if (write(settings)) {
            return true;
        }
    }
    ReportFailedSave(failure, settings);
    return false;
}

// A save that fails says so; what was to be saved stays in force, and the old file stays whole.
void KorvelMainWindow::ReportFailedSave(const std::string& failure, const SettingsFile& settings) {
    MessageBox(FilledMessage(failure, {EscapeControlBytes(settings.GetFileName()),
                                       settings.LastWriteError()}),
               GetApplicationObject()->GetName(), MB_OK | MB_ICONEXCLAMATION);
}

void KorvelMainWindow::CmAbout() {
    TDialog about(this, DIALOG_ABOUT);
    about.Execute();
}

void KorvelMainWindow::CmHelpContents() {
    Help.ShowContents(GetHandle());
}

void KorvelMainWindow::CmShareware() {
    Help.ShowKeyword(GetHandle(), "shareware");
}

void KorvelMainWindow::SizeSheet() {
    GetScroller()->SetSheetSize(PageSize->Width, PageSize->Height);
}

void KorvelMainWindow::CmTrueSize() {
    ChooseView(PageView::TrueSize);
}

void KorvelMainWindow::CmWholePage() {
    ChooseView(PageView::WholePage);
}

// The choice is kept in the window's own section; a file that cannot be written only loses the
// hint for the next start, which is not worth a message.
void KorvelMainWindow::ChooseView(PageView view) {
    View = view;
    GetScroller()->SetFit(FitOf(View));
    ShowViewScale();
    SettingsFile(ProgramDirectory, kSettingsFileName).WritePageView(View);
}

void KorvelMainWindow::ShowViewScale() {
    ShowStatusField(*this,
                    View == PageView::WholePage ? WholePageNote(GetScroller()->Scale()) : "");
}

// The view in force is the one checked.
void KorvelMainWindow::EvCommandEnable(TCommandEnabler& commandEnabler) {
    if (commandEnabler.GetId() == CM_TRUESIZE) {
        commandEnabler.SetCheck(View == PageView::TrueSize);
    } else if (commandEnabler.GetId() == CM_WHOLEPAGE) {
        commandEnabler.SetCheck(View == PageView::WholePage);
    }
}
