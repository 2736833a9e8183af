// Finding the settings file the program reads and writes.
#include "settings/settings_location.h"

#include <vector>

#include "platform/core/profile.h"
#include "platform/core/types.h"

namespace {

// The classic size of a folder's name.
constexpr unsigned kFolderNameSize = 512;

std::string InFolder(std::string folder, const std::string& fileName) {
    AppendBackslash(folder);
    return folder + fileName;
}

}  // namespace

void AppendBackslash(std::string& path) {
    if (!path.empty() && !path.ends_with('/') && !path.ends_with('\\')) {
        path += '/';
    }
}

SettingsLocation LocateSettingsFile(const std::string& directory, const std::string& fileName) {
    const std::string besideProgram = InFolder(directory, fileName);
    if (OpenFile(besideProgram, OF_EXIST) != -1) {
        return {besideProgram, std::nullopt, {}};
    }
    SettingsLocation location{fileName, SystemConfigurationFile(fileName), {}};
    std::vector<char> configurationFolder(kFolderNameSize);
    if (GetWindowsDirectory(configurationFolder.data(), kFolderNameSize) != 0) {
        location.fileName = InFolder(configurationFolder.data(), fileName);
    }
    return location;
}
