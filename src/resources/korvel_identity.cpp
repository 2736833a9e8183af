// Korvel's identity, from what the build knows of the project.
#include "resources/korvel_identity.h"

ProgramIdentity KorvelIdentity(const std::string& command) {
    return {command,  "Korvel",        KORVEL_VERSION, KORVEL_SUMMARY,
            "korvel", KORVEL_DATA_DIR, KORVEL_APP_ID};
}

std::string KorvelHomepage() {
    return KORVEL_HOMEPAGE;
}
