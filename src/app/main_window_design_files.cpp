// KorvelMainWindow: designs kept as files of their own (File > Open design, Save design, Save
// design as, the recent designs), the design's name in the frame's title, and a design file
// named on the command line or dropped on the window.
#include "app/main_window.h"

#include <string>
#include <vector>

#include "app/start_up_notes.h"
#include "platform/core/profile.h"
#include "platform/core/shown_text.h"
#include "platform/core/translation.h"
#include "platform/ui/application.h"
#include "platform/ui/command_enabler.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/status_note.h"
#include "platform/ui/system.h"
#include "resources/ids.h"
#include "resources/messages.h"
#include "settings/design_file.h"

namespace {

// The design's name: its file's name without the folder and the usual ending.
std::string DesignName(const std::string& fileName) {
    std::string name = fileName.substr(fileName.find_last_of('/') + 1);
    if (name.size() > sizeof kDesignFileSuffix - 1 && name.ends_with(kDesignFileSuffix)) {
        name.resize(name.size() - (sizeof kDesignFileSuffix - 1));
    }
    return name;
}

// "&1 /home/anna/piano.korvel": the number is the item's mnemonic (the tenth's is its 0), and
// an '&' of the file's name is shown as it is.
std::string RecentItemText(std::size_t index, const std::string& fileName) {
    std::string shown;
    for (const char c : EscapeControlBytes(fileName)) {
        shown += c == '&' ? "&&" : std::string(1, c);
    }
    const std::string number = std::to_string(index + 1);
    return number.substr(0, number.size() - 1) + "&" + number.back() + " " + shown;
}

}  // namespace

void KorvelMainWindow::CmOpenDesign() {
    if (!MayReplaceDesign()) {
        return;
    }
    const std::optional<std::string> chosen =
        GetOpenFileName(DesignFileDialog(Translate("KorvelMainWindow", "Open design")));
    if (chosen) {
        OpenDesignFile(*chosen);
    }
}

void KorvelMainWindow::CmSaveDesign() {
    if (DesignFileName.empty()) {
        CmSaveDesignAs();
        return;
    }
    SaveDesignFile(DesignFileName);
}

void KorvelMainWindow::CmSaveDesignAs() {
    const std::optional<std::string> chosen =
        GetSaveFileName(DesignFileDialog(Translate("KorvelMainWindow", "Save design as")));
    if (chosen) {
        SaveDesignFile(*chosen);
    }
}

void KorvelMainWindow::OpenRecentDesign(std::size_t index) {
    if (index < RecentDesigns.size() && MayReplaceDesign()) {
        OpenDesignFile(RecentDesigns[index]);
    }
}

void KorvelMainWindow::EvDropFiles(const std::vector<std::string>& files) {
    if (MayReplaceDesign()) {
        OpenDesignFile(files.front());
    }
}

OpenFileName KorvelMainWindow::DesignFileDialog(const std::string& title) const {
    OpenFileName request;
    request.owner = GetHandle();
    request.title = title;
    request.filter = Translate("KorvelMainWindow", "Korvel designs (*.korvel)");
    request.defaultExtension = std::string(kDesignFileSuffix + 1);
    request.fileName =
        DesignFileName.empty() && !RecentDesigns.empty() ? RecentDesigns.front() : DesignFileName;
    return request;
}

// A design with changes not yet in its file is saved there first if the user wishes; one that
// came from no file is the one the settings file keeps, asked about as at leaving.
bool KorvelMainWindow::MayReplaceDesign() {
    if (DesignFileName.empty()) {
        return Saving.MayLeaveWith(*Design);
    }
    if (*Design == FileDesign) {
        return true;
    }
    const std::string question =
        FilledMessage(Translate("KorvelMainWindow", "Save the changes to the design \"%s\"?"),
                      {EscapeControlBytes(DesignName(DesignFileName))});
    switch (
        MessageBox(question, GetApplicationObject()->GetName(), MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDYES:
            return SaveDesignFile(DesignFileName);
        case IDNO:
            return true;
        default:
            return false;
    }
}

// The file is read once, whole; one that is not a design, or cannot be read, is said and the
// window's design stays as it was.
bool KorvelMainWindow::OpenDesignFile(const std::string& fileName) {
    SettingsFile file = SettingsFile::DesignAt(fileName);
    const std::string shownName = EscapeControlBytes(fileName);
    std::string refusal;
    switch (file.KindOfDesignFile()) {
        case DesignFileKind::Design:
            break;
        case DesignFileKind::Missing:
            refusal = FilledMessage(
                Translate("KorvelMainWindow", "The design \"%s\" is not there."), {shownName});
            break;
        case DesignFileKind::Unreadable:
            refusal = FilledMessage(
                Translate("KorvelMainWindow", "The design \"%s\" could not be read: %s"),
                {shownName, EscapeControlBytes(file.ReadError())});
            break;
        case DesignFileKind::Empty:
        case DesignFileKind::Other:
            refusal = FilledMessage(Translate("KorvelMainWindow", "\"%s\" is not a Korvel design."),
                                    {shownName});
            break;
    }
    if (!refusal.empty()) {
        MessageBox(refusal, GetApplicationObject()->GetName(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    file.ReadDesign(*Design);
    // What of the file is drawn otherwise than it holds it, as at start-up; the file is kept as
    // it is until the design is saved.
    ShowStatusNote(*this, StoredDesignNote(file, *Design));
    LastStyleChange.reset();
    FileDesign = *Design;
    DesignFileName = fileName;
    KeepAsRecent(fileName);
    ShowDesignName();
    InvalidateRect(GetHandle(), nullptr, true);
    return true;
}

// A file of another kind is never replaced by a design; a design file that cannot be read is
// replaced only when the user agrees, as the settings file is.
bool KorvelMainWindow::SaveDesignFile(const std::string& fileName) {
    SettingsFile file = SettingsFile::DesignAt(fileName);
    if (file.KindOfDesignFile() == DesignFileKind::Other) {
        MessageBox(
            FilledMessage(Translate("KorvelMainWindow",
                                    "\"%s\" is not a Korvel design, so the design is not saved "
                                    "over it."),
                          {EscapeControlBytes(fileName)}),
            GetApplicationObject()->GetName(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    const ManuscriptDesign design = *Design;
    if (!Saving.SaveTo(file,
                       Translate("KorvelMainWindow", "The design could not be saved to \"%s\": %s"),
                       [&design](SettingsFile& target) { return target.WriteDesign(design); })) {
        return false;
    }
    FileDesign = design;
    DesignFileName = fileName;
    KeepAsRecent(fileName);
    ShowDesignName();
    return true;
}

// The list is kept for the next start; a list that cannot be kept is no reason to trouble the
// user, who has the design itself.
void KorvelMainWindow::KeepAsRecent(const std::string& fileName) {
    RecentDesigns = WithRecentDesign(RecentDesigns, fileName);
    SettingsFile(ProgramDirectory, kSettingsFileName).WriteRecentDesigns(RecentDesigns);
}

// Files that are gone are dropped from the list as the menu is about to show it.
void KorvelMainWindow::DropGoneRecentDesigns() {
    const std::size_t before = RecentDesigns.size();
    std::erase_if(RecentDesigns,
                  [](const std::string& file) { return OpenFile(file, OF_EXIST) != 1; });
    if (RecentDesigns.size() != before) {
        SettingsFile(ProgramDirectory, kSettingsFileName).WriteRecentDesigns(RecentDesigns);
    }
}

void KorvelMainWindow::ShowRecentDesign(TCommandEnabler& commandEnabler) const {
    const std::size_t index = commandEnabler.GetId() - CM_RECENTDESIGN1;
    commandEnabler.SetShown(index < RecentDesigns.size());
    if (index < RecentDesigns.size()) {
        commandEnabler.SetText(RecentItemText(index, RecentDesigns[index]));
    }
}

// "piano - Korvel manuscript printer", with "*" after the name while the design differs from
// its file; the program's title alone while the design comes from no file.
void KorvelMainWindow::ShowDesignName() {
    TFrameWindow* frame = Frame();
    if (frame == nullptr) {
        return;
    }
    if (FrameTitle.empty()) {
        FrameTitle = frame->GetWindowText();
    }
    if (DesignFileName.empty()) {
        frame->SetWindowText(FrameTitle);
        return;
    }
    const std::string mark = *Design == FileDesign ? "" : "*";
    frame->SetWindowText(EscapeControlBytes(DesignName(DesignFileName)) + mark + " - " +
                         FrameTitle);
}
