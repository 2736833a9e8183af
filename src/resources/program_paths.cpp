// The program's directory and help file path.
#include "resources/program_paths.h"

std::string ProgramDirectory;
std::string HelpFilePath;

std::string ExtractDirectory(std::string_view path) {
    const std::size_t last = path.find_last_of("/\\");
    return last == std::string_view::npos ? std::string() : std::string(path.substr(0, last + 1));
}

void SetProgramPaths(std::string_view programPath) {
    ProgramDirectory = ExtractDirectory(programPath);
    HelpFilePath = ProgramDirectory + "korvel.hlp";
}
