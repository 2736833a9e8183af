// Who the running program is: each program's main names itself once, before anything else runs,
// and the platform takes every name and folder from here.
#pragma once

#include <string>

struct ProgramIdentity {
    std::string command;      // the name it is started by, for its messages: "korvel"
    std::string displayName;  // as the user sees it: "Korvel"
    std::string version;
    std::string summary;     // one line for --help
    std::string folderName;  // of its configuration and cache folders: "korvel"
    std::string dataFolder;  // where its data is installed: "/usr/share/korvel"
    // Its desktop entry's name without ".desktop", by which the desktop knows its windows:
    // "org.korvel.Korvel"
    std::string desktopId;
};

void SetProgramIdentity(ProgramIdentity identity);
const ProgramIdentity& RunningProgram();
