// Where the program lies, and its help file beside it; set once at start-up, read by every window
// and dialog that opens help.
#pragma once

#include <string>
#include <string_view>

extern std::string ProgramDirectory;
extern std::string HelpFilePath;

// The part of `path` up to and including its last '/' or '\'; empty when it has neither.
std::string ExtractDirectory(std::string_view path);

// Sets ProgramDirectory from the program's own path, and HelpFilePath beside it.
void SetProgramPaths(std::string_view programPath);
