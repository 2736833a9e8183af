// Korvel's names, version and folders, as its programs name themselves to the platform.
#pragma once

#include <string>

#include "platform/core/program_identity.h"

// The identity of the Korvel program started as `command` ("korvel", "korvel-export"): both
// share the configuration folder and the installed data.
ProgramIdentity KorvelIdentity(const std::string& command);

// The address of the project's pages, as the package and the About box name it.
std::string KorvelHomepage();
