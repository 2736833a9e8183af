// The option table of korvel-export: each name once, with what it takes and where it goes.
#include "export/arguments.h"

#include "export/export_text.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string_view>

namespace {

enum class Kind { Switch, Value };

struct OptionEntry {
    std::string_view name;
    Kind kind;
};

constexpr std::array<OptionEntry, 50> kOptions{{
    {"--help", Kind::Switch},
    {"--version", Kind::Switch},
    {"--format", Kind::Value},
    {"--settings", Kind::Value},
    {"--design", Kind::Value},
    {"--save-design", Kind::Value},
    {"--paper", Kind::Value},
    {"--landscape", Kind::Switch},
    {"--calibration-page", Kind::Switch},
    {"--pages", Kind::Value},
    {"--dpi", Kind::Value},
    {"--unit", Kind::Value},
    {"--staves", Kind::Value},
    {"--between-lines", Kind::Value},
    {"--between-staves", Kind::Value},
    {"--from-bottom-to-top", Kind::Switch},
    {"--from-top-to-top", Kind::Switch},
    {"--line-width", Kind::Value},
    {"--margins", Kind::Value},
    {"--margin-left", Kind::Value},
    {"--margin-right", Kind::Value},
    {"--margin-top", Kind::Value},
    {"--margin-bottom", Kind::Value},
    {"--system", Kind::Value},
    {"--preset", Kind::Value},
    {"--system-space", Kind::Value},
    {"--bars", Kind::Value},
    {"--join", Kind::Value},
    {"--brace-staves", Kind::Value},
    {"--bar-lines", Kind::Value},
    {"--bar-line-width", Kind::Value},
    {"--tab-spacing", Kind::Value},
    {"--rastral", Kind::Value},
    {"--staff-colour", Kind::Value},
    {"--staff-color", Kind::Value},
    {"--mark-colour", Kind::Value},
    {"--mark-color", Kind::Value},
    {"--clefs", Kind::Value},
    {"--clefs-on", Kind::Value},
    {"--fill-space", Kind::Switch},
    {"--fill-staves", Kind::Switch},
    {"-h", Kind::Switch},
    {"-V", Kind::Switch},
    {"--title", Kind::Value},
    {"--title-on", Kind::Value},
    {"--name-date", Kind::Switch},
    {"--lyrics", Kind::Value},
    {"--lyric-distance", Kind::Value},
    {"--footer", Kind::Value},
    {"--page-numbers", Kind::Value},
}};

// The options that change the design, applied in the order they are given.
constexpr std::array<std::string_view, 34> kDesignOptions{
    "--staves",          "--between-lines", "--between-staves", "--from-bottom-to-top",
    "--from-top-to-top", "--line-width",    "--margins",        "--margin-left",
    "--margin-right",    "--margin-top",    "--margin-bottom",  "--preset",
    "--system",          "--system-space",  "--bars",           "--join",
    "--brace-staves",    "--bar-lines",     "--bar-line-width", "--tab-spacing",
    "--rastral",         "--staff-colour",  "--staff-color",    "--mark-colour",
    "--mark-color",      "--clefs",         "--clefs-on",       "--title",
    "--title-on",        "--name-date",     "--lyrics",         "--lyric-distance",
    "--footer",          "--page-numbers",
};

// FindOption takes the first entry of a name, so a second would never be read.
constexpr bool EachNameOnce() {
    for (std::size_t at = 0; at < kOptions.size(); ++at) {
        for (std::size_t later = at + 1; later < kOptions.size(); ++later) {
            if (kOptions[at].name == kOptions[later].name) {
                return false;
            }
        }
    }
    return true;
}
static_assert(EachNameOnce(), "an option is listed twice");

// A design option is stored only once the table has let it through.
constexpr bool DesignOptionsListed() {
    return std::all_of(kDesignOptions.begin(), kDesignOptions.end(), [](std::string_view name) {
        return std::any_of(kOptions.begin(), kOptions.end(),
                           [name](const OptionEntry& entry) { return entry.name == name; });
    });
}
static_assert(DesignOptionsListed(), "a design option is missing from the option table");

const OptionEntry* FindOption(std::string_view name) {
    const auto found =
        std::find_if(kOptions.begin(), kOptions.end(),
                     [name](const OptionEntry& entry) { return entry.name == name; });
    return found == kOptions.end() ? nullptr : &*found;
}

void Store(ExportArguments& line, std::string_view name, const std::string& text) {
    if (name == "--help" || name == "-h") {
        line.help = true;
    } else if (name == "--version" || name == "-V") {
        line.version = true;
    } else if (name == "--landscape") {
        line.landscape = true;
    } else if (name == "--calibration-page") {
        line.calibrationPage = true;
    } else if (name == "--format") {
        line.format = text;
    } else if (name == "--settings") {
        line.settingsFile = text;
    } else if (name == "--design") {
        line.designFile = text;
    } else if (name == "--save-design") {
        line.saveDesign = text;
    } else if (name == "--paper") {
        line.paper = text;
    } else if (name == "--pages") {
        line.pages = text;
    } else if (name == "--dpi") {
        line.dpi = text;
    } else if (name == "--unit") {
        line.unit = text;
    } else if (name == "--fill-space" || name == "--fill-staves") {
        line.fills.emplace_back(name);
    } else if (std::find(kDesignOptions.begin(), kDesignOptions.end(), name) !=
               kDesignOptions.end()) {
        line.designEdits.push_back({std::string(name), text});
    } else {
        // Every option of the table has its place: one left out would be taken and then lost.
        assert(false && "an option of the table is stored nowhere");
    }
}

}  // namespace

bool ReadExportArguments(const std::vector<std::string>& arguments, ExportArguments& line,
                         std::string& error) {
    std::vector<std::string> outputs;
    bool optionsEnded = false;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-') {
            outputs.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const OptionEntry* option = FindOption(name);
        if (option == nullptr) {
            error =
                ExportText(TRANSLATABLE("korvel-export",
                                        "unknown option \"%1\" (korvel-export --help lists them)"),
                           {name});
            return false;
        }
        std::string text;
        if (option->kind == Kind::Switch) {
            if (equals != std::string::npos) {
                error = ExportText(TRANSLATABLE("korvel-export", "%1 takes no value"), {name});
                return false;
            }
        } else if (equals != std::string::npos) {
            text = argument.substr(equals + 1);
        } else if (at + 1 < arguments.size()) {
            text = arguments[++at];
        } else {
            error = ExportText(
                TRANSLATABLE("korvel-export", "%1 needs a value (korvel-export --help says which)"),
                {name});
            return false;
        }
        Store(line, name, text);
    }
    if (line.help || line.version) {
        return true;
    }
    // A design saved as a file is output enough: the page file may then be left out.
    if (outputs.empty() && line.saveDesign) {
        return true;
    }
    if (outputs.size() != 1) {
        error = outputs.empty()
                    ? ExportText(TRANSLATABLE(
                          "korvel-export",
                          "no output file given (a .pdf, .svg or .png file, or - with --format)"))
                    : ExportText(TRANSLATABLE("korvel-export",
                                              "more than one output file given: \"%1\" and \"%2\""),
                                 {outputs[0], outputs[1]});
        return false;
    }
    line.output = outputs[0];
    return true;
}

std::vector<std::string> LongOptionNames() {
    std::vector<std::string> names;
    for (const OptionEntry& option : kOptions) {
        if (option.name.starts_with("--")) {
            names.emplace_back(option.name);
        }
    }
    return names;
}
