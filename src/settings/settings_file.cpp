// The settings file's front: each call handed to the section whose layout it is.
#include "settings/settings_file.h"

#include <algorithm>

#include "platform/core/profile.h"
#include "settings/design_keys.h"

SettingsFile::SettingsFile(const std::string& directory, const std::string& fileName)
    : Profile(LocateSettingsFile(directory, fileName)) {}

SettingsFile SettingsFile::AtPath(const std::string& fileName) {
    return SettingsFile(SettingsLocation{fileName, std::nullopt, {}});
}

SettingsFile SettingsFile::DesignAt(const std::string& fileName) {
    return SettingsFile(SettingsLocation{fileName, std::nullopt, kDesignFileOpening});
}

DesignFileKind SettingsFile::KindOfDesignFile() const {
    const ProfileSnapshot& contents = Profile.Contents();
    switch (contents.state) {
        case ProfileFileState::Missing:
            return DesignFileKind::Missing;
        case ProfileFileState::Unreadable:
            return DesignFileKind::Unreadable;
        case ProfileFileState::Read:
            break;
    }
    if (contents.text.empty()) {
        return DesignFileKind::Empty;
    }
    return OpensAsDesignFile(contents.text) ? DesignFileKind::Design : DesignFileKind::Other;
}

// A file made as a design file keeps its design in its own section from the first write on.
const char* SettingsFile::DesignSection() const {
    return !Profile.Opening().empty() || KindOfDesignFile() == DesignFileKind::Design
               ? kDesignSection
               : kDefaultsSection;
}

void SettingsFile::ReadDesign(ManuscriptDesign& design) {
    Reading = DefaultsSection(Profile, DesignSection()).ReadDesign(design);
}

bool SettingsFile::WriteDesign(const ManuscriptDesign& design) {
    return DefaultsSection(Profile, DesignSection()).WriteDesign(design);
}

bool SettingsFile::StyleUnreadable() const {
    return Reading.StyleUnreadable();
}

bool SettingsFile::SpacingCorrected() const {
    return std::any_of(Reading.notes.begin(), Reading.notes.end(), [](const StoredValueNote& note) {
        return note.kind == StoredValueNote::Kind::SpacingCorrected;
    });
}

void SettingsFile::ReadUnits(UnitCode* unit) {
    *unit = DefaultsSection(Profile).ReadUnits();
}

bool SettingsFile::WriteUnits(UnitCode unit) {
    return DefaultsSection(Profile).WriteUnits(unit);
}

std::optional<PaperSize> SettingsFile::ReadShownPaper() {
    return WindowSection(Profile).ReadShownPaper();
}

bool SettingsFile::WriteShownPaper(const PaperSize& paper) {
    return WriteWindowState(paper, std::nullopt);
}

std::optional<WindowPlacement> SettingsFile::ReadWindowPlacement() {
    return WindowSection(Profile).ReadPlacement();
}

bool SettingsFile::WriteWindowPlacement(const WindowPlacement& placement) {
    return WriteWindowState(std::nullopt, placement);
}

bool SettingsFile::WriteWindowState(const std::optional<PaperSize>& paper,
                                    const std::optional<WindowPlacement>& placement) {
    return WindowSection(Profile).WriteState(paper, placement);
}

std::vector<std::string> SettingsFile::ReadRecentDesigns() {
    return RecentDesignsSection(Profile).Read();
}

bool SettingsFile::WriteRecentDesigns(const std::vector<std::string>& list) {
    return RecentDesignsSection(Profile).Write(list);
}

PageView SettingsFile::ReadPageView() {
    return WindowSection(Profile).ReadPageView();
}

bool SettingsFile::WritePageView(PageView view) {
    return WindowSection(Profile).WritePageView(view);
}

std::vector<ScreenCalibration> SettingsFile::ReadScreenCalibrations() {
    return ScreenSection(Profile).Read();
}

bool SettingsFile::WriteScreenCalibration(const ScreenCalibration& calibration) {
    return ScreenSection(Profile).Write(calibration);
}

bool SettingsFile::RemoveScreenCalibration(const std::string& screen) {
    return ScreenSection(Profile).Remove(screen);
}

std::vector<QueueCorrection> SettingsFile::ReadPrinterCorrections() {
    return PrinterCorrectionSection(Profile).Read();
}

bool SettingsFile::WritePrinterCorrection(const QueueCorrection& entry) {
    return PrinterCorrectionSection(Profile).Write(entry);
}

bool SettingsFile::RemovePrinterCorrection(const std::string& queue) {
    return PrinterCorrectionSection(Profile).Remove(queue);
}

bool SettingsFile::MayWaitToBeRead() const {
    return Profile.MayWaitToBeRead();
}

void SettingsFile::ReadNow() const {
    Profile.ReadNow();
}

bool SettingsFile::Readable() const {
    return Profile.Readable();
}

const std::string& SettingsFile::ReadError() const {
    return Profile.ReadError();
}

const std::string& SettingsFile::UnreadableFileName() const {
    return Profile.UnreadableFileName();
}

std::string SettingsFile::LastWriteError() const {
    return LastProfileWriteError();
}

bool SettingsFile::LastWriteFoundUnreadable() const {
    return LastProfileWriteFoundUnreadable();
}
