// KorvelMainWindow: what the settings file holds, taken into the window at start-up, or once a
// file that may wait (a FIFO) has been read off the window thread.
#include "app/main_window.h"

#include <optional>

#include "app/start_up_notes.h"
#include "layout/page_text_check.h"
#include "platform/core/translation.h"
#include "platform/help/help.h"
#include "platform/ui/application.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/screen_resolution.h"
#include "platform/ui/status_note.h"
#include "platform/ui/system.h"
#include "resources/ids.h"
#include "resources/messages.h"
#include "settings/settings_file.h"

void KorvelMainWindow::TakeSettings(SettingsFile& settings) {
    settings.ReadDesign(*Design);
    settings.ReadUnits(&DefaultUnit);
    State.Read(settings);
    RecentDesigns = settings.ReadRecentDesigns();
    ForgetScreenCorrections();
    for (const ScreenCalibration& calibration : settings.ReadScreenCalibrations()) {
        SetScreenCorrection(calibration.screen, calibration.factor);
    }
    PrinterCorrections = settings.ReadPrinterCorrections();
    Saving.Settle(*Design);
    // The help window keeps its place beside the design, in the program's own file, unless that
    // file may wait: the help window reads it on the window thread.
    SetHelpSettingsFile(settings.MayWaitToBeRead() ? std::string() : settings.GetFileName());
    if (!settings.Readable()) {
        // Said once the window is up to own the message, over the default design it shows, and
        // its page painted: the message box is not what the first frame waits for.
        GetApplicationObject()->WhenMainWindowPainted(
            [text = LoadFilledMessage(IDS_SETTINGS_UNREADABLE,
                                      {settings.UnreadableFileName(), settings.ReadError()})](
                TFrameWindow& frame) {
                frame.GetClientWindow()->MessageBox(text, GetApplicationObject()->GetName(),
                                                    MB_OK | MB_ICONEXCLAMATION);
            });
    }
    // What of the stored design is drawn otherwise than stored, said in the status line once the
    // page is painted: the file keeps it as it is until the user saves.
    const std::string styleNote = StoredDesignNote(settings, *Design);
    // A system paper that names none is asked once the page is painted: a page on the paper kept
    // from last time needs no paper library to be drawn. The stored texts are measured on the
    // page then too: one that cannot stand on its line there is drawn without it, and said.
    GetApplicationObject()->WhenMainWindowPainted([this, styleNote](TFrameWindow& frame) {
        std::string note = styleNote;
        AddSentence(note, UnknownSystemPaperNote());
        AddSentence(note, PageTextMessage(CheckPageText(*Design, *PageSize, 1)));
        if (!note.empty()) {
            ShowStatusNote(frame, note);
        }
    });
}

// A design the user changed meanwhile stays, as an unsaved change over the one read.
void KorvelMainWindow::TakeLateSettings(SettingsFile& settings) {
    const std::optional<ManuscriptDesign> changed =
        !Saving.IsSettled(*Design) ? std::optional(*Design) : std::nullopt;
    TakeSettings(settings);
    if (changed) {
        *Design = *changed;
    }
    FitSheetToView();
    ShowViewScale();
    ShowDesignName();
    InvalidateRect(GetHandle(), nullptr, true);
}
