// The page korvel-export's benchmarks time, said once: one A4 page of twelve staves of the default
// design, the lines the bare programs draw (bare_page.h), read from a settings file that holds
// only the design's section, so no user's own settings weigh on a run.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "bare_page.h"
#include "temporary_outputs.h"

// korvel-export's arguments for that page, before its output and any further option.
inline std::vector<std::string> ExportPageArguments(const std::string& program) {
    static const std::string settings = [] {
        const std::string path = Output("export-page.ini");
        if (FILE* file = std::fopen(path.c_str(), "w")) {
            std::fputs("[Defaults]\n", file);
            std::fclose(file);
        }
        return path;
    }();
    return {program,
            "--settings",
            settings,
            "--paper",
            "A4",
            "--staves",
            std::to_string(bare::kStaves)};
}

// The same with `options` and then `output` after them.
inline std::vector<std::string> ExportPage(const std::string& program, const std::string& output,
                                           const std::vector<std::string>& options = {}) {
    std::vector<std::string> arguments = ExportPageArguments(program);
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(output);
    return arguments;
}
