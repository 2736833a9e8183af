// Saving into the settings file with the user's consent where a file would be lost, and the
// question whether to save a changed design at leaving.
#include "app/design_saving.h"

#include "platform/core/shown_text.h"
#include "platform/core/translation.h"
#include "platform/ui/application.h"
#include "platform/ui/window.h"
#include "resources/ids.h"
#include "resources/messages.h"
#include "resources/program_paths.h"

// Yes saves and leaves, unless the save fails; No leaves; Cancel stays.
bool DesignSaving::MayLeaveWith(const ManuscriptDesign& design) {
    if (IsSettled(design)) {
        return true;
    }
    switch (Window.MessageBox(GetApplicationObject()->LoadString(IDS_SAVE_CHANGED_DESIGN),
                              GetApplicationObject()->GetName(),
                              MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDYES:
            return SaveDesign(design);
        case IDNO:
            // Not asked again for this design, when the session's end closes the window next.
            Settle(design);
            return true;
        default:
            return false;
    }
}

bool DesignSaving::SaveDesign(const ManuscriptDesign& design) {
    // The context stays the main window's, whose Save command this is, so that its translations
    // are found under it.
    const bool saved = Save(
        Translate("KorvelMainWindow", "The manuscript settings could not be saved to \"%s\": %s"),
        [&design](SettingsFile& settings) { return settings.WriteDesign(design); });
    if (saved) {
        Settle(design);
    }
    return saved;
}

// A file that cannot be read holds something this program cannot see, so it is lost only
// when the user says so; No saves nothing.
bool DesignSaving::Save(const std::string& failure,
                        const std::function<bool(SettingsFile&)>& write) {
    SettingsFile settings(ProgramDirectory, kSettingsFileName);
    return SaveTo(settings, failure, write);
}

bool DesignSaving::SaveTo(SettingsFile& settings, const std::string& failure,
                          const std::function<bool(SettingsFile&)>& write) {
    if (write(settings)) {
        return true;
    }
    if (settings.LastWriteFoundUnreadable()) {
        const std::string question = LoadFilledMessage(
            IDS_REPLACE_UNREADABLE, {settings.GetFileName(), settings.LastWriteError()});
        if (Window.MessageBox(question, GetApplicationObject()->GetName(),
                              MB_YESNO | MB_ICONQUESTION) != IDYES) {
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
void DesignSaving::ReportFailedSave(const std::string& failure, const SettingsFile& settings) {
    Window.MessageBox(FilledMessage(failure, {EscapeControlBytes(settings.GetFileName()),
                                              settings.LastWriteError()}),
                      GetApplicationObject()->GetName(), MB_OK | MB_ICONEXCLAMATION);
}
