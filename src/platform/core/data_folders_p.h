// Where the program's data files (help, translations) are looked for.
#pragma once

#include <string>
#include <vector>

// In order, each ending in a separator: `programFolder` itself ("" for the current folder),
// where an installation beside the program puts its data ("../share/<folder name>/" from it,
// also when it was installed under another prefix than the build expected), and the data folder
// the build installs into.
std::vector<std::string> ProgramDataFolders(const std::string& programFolder);
