// Where the settings file lies: beside the program, else in the user's configuration folder,
// with the system-wide file of the same name beneath the user's own.
#pragma once

#include <optional>
#include <string>

// The file read and written, and the system-wide file read beneath it (never written).
struct SettingsLocation {
    std::string fileName;
    std::optional<std::string> systemFileName;
    // The line a file of this kind opens with, written first when the file is made; empty for
    // the settings file, which has none.
    std::string opening;
};

// The file beside the program (in `directory`) when it exists there, with no system-wide file
// beneath it; else the same name in the configuration folder, or the bare name without one,
// over the system-wide file of that name if there is one.
SettingsLocation LocateSettingsFile(const std::string& directory, const std::string& fileName);

// Ends a non-empty path with a directory separator: '/' is added unless the path already ends
// in '/' or '\'. An empty path (no directory) stays empty, so a name appended to it stays bare.
// The name is the one the routine has always had, from when the separator it added was '\'; a
// path that still ends in '\' is taken as ended, so one written that way gains no second one.
void AppendBackslash(std::string& path);
