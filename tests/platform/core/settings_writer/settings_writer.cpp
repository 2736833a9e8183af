// Started by the settings file's kill test: writes the settings file it is given again and again,
// each time a whole new version, until it is killed. Exits 1 if a write fails.
#include <string>

#include "platform/core/profile.h"
#include "settings_versions.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        return 2;
    }
    for (long version = 0;; ++version) {
        if (!WritePrivateProfileStrings(kVersionSection, VersionEntries(version), argv[1])) {
            return 1;
        }
    }
}
