// Reading the settings file and the system-wide one beneath it, and writing the user's.
#include "settings/layered_profile.h"

#include "platform/core/profile_text.h"

const ProfileSnapshot& LayeredProfile::Contents() const {
    if (!Snapshot) {
        Snapshot = ReadProfileFile(Location.fileName);
    }
    return *Snapshot;
}

const ProfileSnapshot& LayeredProfile::SystemContents() const {
    if (!SystemSnapshot) {
        SystemSnapshot =
            Location.systemFileName ? ReadProfileFile(*Location.systemFileName) : ProfileSnapshot{};
    }
    return *SystemSnapshot;
}

// One look through each file, at the most.
std::optional<std::string> LayeredProfile::FindValue(const std::string& section,
                                                     const std::string& key) const {
    std::optional<std::string> value = FindProfileValue(Contents().text, section, key);
    if (!value && Location.systemFileName) {
        value = FindProfileValue(SystemContents().text, section, key);
    }
    return value;
}

// Each write reads the file afresh, as the classic functions do, so that it keeps what another
// program put there since this object read it.
bool LayeredProfile::Write(const std::string& section,
                           const std::vector<ProfileEntry>& entries) const {
    return WritePrivateProfileStrings(section, entries, Location.fileName, Unreadable,
                                      Location.opening);
}

bool LayeredProfile::MayWaitToBeRead() const {
    return ProfileFileMayWait(Location.fileName) ||
           (Location.systemFileName && ProfileFileMayWait(*Location.systemFileName));
}

void LayeredProfile::ReadNow() const {
    Contents();
    SystemContents();
}

bool LayeredProfile::Readable() const {
    return Contents().state != ProfileFileState::Unreadable &&
           SystemContents().state != ProfileFileState::Unreadable;
}

const std::string& LayeredProfile::ReadError() const {
    return Contents().state == ProfileFileState::Unreadable ? Contents().reason
                                                            : SystemContents().reason;
}

const std::string& LayeredProfile::UnreadableFileName() const {
    if (Contents().state != ProfileFileState::Unreadable && Location.systemFileName &&
        SystemContents().state == ProfileFileState::Unreadable) {
        return *Location.systemFileName;
    }
    return Location.fileName;
}
