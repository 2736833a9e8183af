// The user's settings file over the system-wide one: each read once, whole, at its first use;
// a key is looked up in the user's file first; every write goes to the user's file alone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/profile.h"
#include "platform/core/profile_file.h"
#include "settings/settings_location.h"

class LayeredProfile {
  public:
    explicit LayeredProfile(SettingsLocation location) : Location(std::move(location)) {}

    const std::string& FileName() const { return Location.fileName; }
    // The line a file of this kind opens with; empty for the settings file.
    const std::string& Opening() const { return Location.opening; }
    // The user's file's text, read at the first call.
    const ProfileSnapshot& Contents() const;
    // The key's value in `section`: the user's file's when it holds the key, else the
    // system-wide file's.
    std::optional<std::string> FindValue(const std::string& section, const std::string& key) const;
    // Sets the keys of `section` in one replacement of the user's file; false when it could not
    // be written, leaving it as it was.
    bool Write(const std::string& section, const std::vector<ProfileEntry>& entries) const;

    // Whether the first read may wait on something other than the disk (a FIFO, a device, a
    // socket), for either file.
    bool MayWaitToBeRead() const;
    // Reads both files now, so that every later read is served from memory.
    void ReadNow() const;
    // False when either file is there but could not be read.
    bool Readable() const;
    // Why the unreadable file could not be read.
    const std::string& ReadError() const;
    // The file that could not be read: the user's own, or the system-wide one beneath it.
    const std::string& UnreadableFileName() const;
    // Writes from now on put a new file in place of one that cannot be read.
    void ReplaceUnreadable() { Unreadable = UnreadableProfile::Replace; }

  private:
    // The system-wide file's text, read at the first call; empty without such a file.
    const ProfileSnapshot& SystemContents() const;

    SettingsLocation Location;
    mutable std::optional<ProfileSnapshot> Snapshot;
    mutable std::optional<ProfileSnapshot> SystemSnapshot;
    UnreadableProfile Unreadable = UnreadableProfile::Keep;
};
