// One run of korvel-export: the command line read, the design and the sheet worked out, and the
// file written.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Exit statuses: the file was written; it could not be; the command line was wrong.
inline constexpr int kExportDone = 0;
inline constexpr int kExportWriteFailed = 1;
inline constexpr int kExportBadInput = 2;

// Runs korvel-export on `arguments` (without the program's own path). Help and version go to
// `out`; every message, one line each, to `err`. Returns the exit status.
int RunExport(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
