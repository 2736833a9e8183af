// korvel-export's command line: which options were given and their texts, in the order given.
#pragma once

#include <optional>
#include <string>
#include <vector>

// A design option as typed: its name ("--staves") and its text (empty for a switch).
struct DesignEdit {
    std::string option;
    std::string text;
};

struct ExportArguments {
    bool help = false;
    bool version = false;
    std::string output;  // a file, or "-" for standard output
    std::optional<std::string> format;
    std::optional<std::string> settingsFile;
    std::optional<std::string> designFile;  // --design: read the design from this design file
    std::optional<std::string> saveDesign;  // --save-design: write the design to this file
    std::optional<std::string> paper;
    bool landscape = false;
    bool calibrationPage = false;  // the printer's calibration page in place of the design
    std::optional<std::string> pages;
    std::optional<std::string> dpi;
    std::optional<std::string> unit;
    std::vector<DesignEdit> designEdits;
    std::vector<std::string> fills;  // "--fill-space" and "--fill-staves", in the order given
};

// Reads `arguments` (without the program's own path): "--name value" or "--name=value", "--"
// ends the options. False, with the one-line reason in `error`, for an unknown option, a value
// missing or given to a switch, or other than one output (none is needed with --save-design).
bool ReadExportArguments(const std::vector<std::string>& arguments, ExportArguments& line,
                         std::string& error);

// Every long option korvel-export takes ("--help", "--paper", ...).
std::vector<std::string> LongOptionNames();

// The text of --help, in the user's language (usage_text.cpp).
std::string ExportUsageText();
