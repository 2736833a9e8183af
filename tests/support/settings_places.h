// The places of the program's settings file, all inside one temporary folder that is also the
// user's home and the system's configuration folder: beside the program, the user's own, the
// system-wide. Whole in this header, as it names the settings library's file, which the support
// library does not link.
#pragma once

#include <QDir>
#include <QString>

#include <cstddef>
#include <string>

#include "settings/settings_file.h"
#include "support/temp_folder.h"

struct SettingsPlaces {
    TempFolder temp;
    std::string program = temp.Path() + "program/";  // the program's own folder, made
    std::string beside = program + kSettingsFileName;
    std::string config = temp.ConfigFolder() + kSettingsFileName;
    std::string system = temp.SystemFolder() + kSettingsFileName;

    SettingsPlaces();
    // XDG_CONFIG_DIRS as `dirs`, each folder but an empty or relative one below the temporary one.
    std::string Dirs(const std::string& dirs) const;
    // The system-wide file in the folder `dir` below the temporary one.
    std::string SystemFileIn(const std::string& dir) const;
};

inline SettingsPlaces::SettingsPlaces() {
    QDir().mkpath(QString::fromStdString(program));
}

inline std::string SettingsPlaces::Dirs(const std::string& dirs) const {
    std::string list;
    std::string entry;
    for (std::size_t at = 0; at <= dirs.size(); ++at) {
        if (at < dirs.size() && dirs[at] != ':') {
            entry += dirs[at];
            continue;
        }
        list += entry.empty() || entry.starts_with("relative") ? entry : temp.Path() + entry;
        list += at < dirs.size() ? ":" : "";
        entry.clear();
    }
    return list;
}

inline std::string SettingsPlaces::SystemFileIn(const std::string& dir) const {
    return temp.Path() + dir + "/korvel/" + kSettingsFileName;
}
