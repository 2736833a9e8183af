// What the command line asks of the program before any window exists: its usage, its version,
// a normal start with the toolkit's own options, or a refusal of an argument nobody takes.
#pragma once

#include <string>
#include <vector>

struct CommandLineRequest {
    enum class Action { Start, ShowUsage, ShowVersion, Refuse };
    Action action = Action::Start;
    std::string refused;  // the argument that is taken by neither the program nor the toolkit
    std::string file;     // the one file to open, when a start names one
};

// Reads the arguments after the program's own path, in order. The toolkit's options (and their
// values) are left for it; the first other argument decides: "--help"/"-h" and "--version"/"-V"
// (or "-v") are the program's, one argument that is no option (or any after "--") is the file to
// open, anything else (a second file included) is refused.
CommandLineRequest ReadCommandLine(const std::vector<std::string>& arguments);

// The texts the requests print, for a program of `name` at `version` described by `summary`.
std::string UsageText(const std::string& program, const std::string& summary);
std::string VersionText(const std::string& name, const std::string& version);
std::string RefusalText(const std::string& program, const std::string& argument);

// Exit status of a refused command line, as command line programs use for wrong usage.
constexpr int kUsageExitStatus = 2;
