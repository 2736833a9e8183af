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

constexpr std::array<OptionEntry, 47> kOptions{{
    {"--help", Kind::Switch},
    {"--version", Kind::Switch},
    {"--format", Kind::Value},
    {"--settings", Kind::Value},
    {"--paper", Kind::Value},
    {"--landscape", Kind::Switch},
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
    } else if (name == "--format") {
        line.format = text;
    } else if (name == "--settings") {
        line.settingsFile = text;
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

std::string ExportUsageText() {
    // A piece for each paragraph, so a translator sees each part whole and keeps its columns;
    // option names, words the options take and file formats stay as they are.
    const char* const pieces[] = {
        TRANSLATABLE("korvel-export",
                     "Usage: korvel-export [OPTION]... OUTPUT\n"
                     "Writes blank manuscript paper, the design the Korvel desktop program keeps,\n"
                     "as a PDF, SVG or PNG file chosen by the extension of OUTPUT (.pdf, .svg,\n"
                     ".png). OUTPUT - writes to standard output, with --format.\n"),
        TRANSLATABLE(
            "korvel-export",
            "Output:\n"
            "  --format pdf|svg|png     the kind of file, for - or to confirm the extension\n"
            "  --paper PAPER            a paper name (A4, Letter, Legal, A3, A5, B5, ...),\n"
            "                           or a width and height with a unit, mm, cm or in,\n"
            "                           such as \"210mm x 297mm\" or \"8.5 x 11 in\" (a bare\n"
            "                           pair only with --unit), or px for the pixels of a\n"
            "                           PNG image at --dpi, such as \"1404x1872px\", or a\n"
            "                           tablet's or e-paper notebook's screen (reMarkable2,\n"
            "                           KindleScribe, iPadPro12.9), portrait; without it,\n"
            "                           the default printer's paper, else the system's\n"
            "                           (PAPERSIZE, the papersize file, LC_PAPER)\n"
            "  --landscape              the paper on its side, the longer edge across\n"
            "  --pages N                a PDF of N pages (1 to 1000; default 1), the same\n"
            "                           but for their numbers and a first page's title\n"
            "  --dpi N                  the resolution of a PNG image (50 to 1200; default\n"
            "                           300, or a device's own for its screen, which then\n"
            "                           has exactly its pixels); at most 200 megapixels\n"
            "  --settings FILE          read the design from FILE instead of the\n"
            "                           program's settings file\n"),
        TRANSLATABLE(
            "korvel-export",
            "Design (each overrides the stored design; lengths as the Manuscript Design\n"
            "dialog takes them, \"12.5 mm\", \"1.2 cm\", \"0.5 in\", or a bare number in the\n"
            "unit of --unit; a comma is read as the decimal point, \"0,5 mm\"):\n"
            "  --unit mm|cm|in          the unit of lengths given without one (default:\n"
            "                           the stored unit, but not for --paper)\n"
            "  --staves N               the number of staves (of systems, for a system of\n"
            "                           several), 1 to 500\n"
            "  --between-lines LENGTH   the space between the lines of a stave\n"
            "  --rastral N              the space between lines of a staff of rastral size\n"
            "                           N, 0 (9.2 mm high) to 8 (3.7 mm high): a quarter\n"
            "                           of the staff's height\n"
            "  --between-staves LENGTH  the space between staves (between systems),\n"
            "                           measured as one of:\n"
            "  --from-bottom-to-top       from the bottom line of a stave to the top line\n"
            "                             of the next\n"
            "  --from-top-to-top          from the top line of a stave to the top line of\n"
            "                             the next\n"
            "  --line-width LENGTH      the width of the lines\n"
            "  --margins LENGTH         all four margins, or four as LEFT,RIGHT,TOP,BOTTOM;\n"
            "                           with decimal commas, four as LEFT;RIGHT;TOP;BOTTOM\n"
            "                           (\"0,5;0,5;1,5;1,5\"), since a text with exactly\n"
            "                           three commas is four lengths\n"
            "  --margin-left LENGTH, --margin-right LENGTH,\n"
            "  --margin-top LENGTH, --margin-bottom LENGTH\n"
            "                           one margin\n"
            "  --fill-space             the space between staves that fills the page (the\n"
            "                           dialog's Fill page)\n"
            "  --fill-staves            the number of staves that fills the page (the\n"
            "                           dialog's Fill page)\n"
            "                           Both are worked out after every other design\n"
            "                           option, and count systems.\n"),
        TRANSLATABLE(
            "korvel-export",
            "Staff style (the staves of one system, top to bottom):\n"
            "  --preset NAME            piano, organ, notation-tab, guitar-tab, bass-tab,\n"
            "                           choir, voice-piano, percussion, bass-notation-tab\n"
            "                           or single (one five-line stave); the options\n"
            "                           after it change it (systems standing closer get a\n"
            "                           quarter more room between them than inside,\n"
            "                           unless --between-staves is given)\n"
            "  --system SYSTEM          the staves' line counts joined by +, t after a\n"
            "                           tablature stave: 5+6t is a staff over a six-line\n"
            "                           tablature stave; 1 to 4 staves of 1 to 9 lines; a\n"
            "                           smaller stave's size after a colon, 0.5 to 1\n"
            "                           (5:0.75); a group with a brace or a bracket of\n"
            "                           its own in {} or []: 5+{5+5} is a voice over a\n"
            "                           piano, [5+5]+{5+5} two voices over a piano\n"
            "  --system-space LENGTH    the space between the staves of a system,\n"
            "                           measured as the space between staves is\n"
            "  --bars N                 the bars ruled across each system, 0 (none) to 64\n"
            "  --join none|line|brace|bracket\n"
            "                           how the staves of a system are joined: a system\n"
            "                           line, and a brace or a bracket left of it (a\n"
            "                           system with groups: line or none)\n"
            "  --brace-staves A-B       the staves the brace holds, counted from 1 at the\n"
            "                           top, such as 1-2 (default: every stave)\n"
            "  --bar-lines join|system|staves|between\n"
            "                           how the bar lines cross the staves: as the join\n"
            "                           has them (through the staves a brace holds, every\n"
            "                           other stave on its own), through the whole system,\n"
            "                           through each stave on its own, or only between\n"
            "                           the staves\n"
            "  --bar-line-width LENGTH  the width of the bar lines and the system line; 0\n"
            "                           (the default) is the lines' width times 16/13\n"
            "  --tab-spacing RATIO      a tablature stave's line spacing as a ratio of the\n"
            "                           space between lines, 0.5 to 4 (default 1.5)\n"
            "  --clefs CLEFS            the clef at the start of each stave, top to bottom,\n"
            "                           joined by +: none, treble, bass, alto, tenor,\n"
            "                           treble8, bass8 (an 8 below: an octave lower) or\n"
            "                           percussion, such as treble+bass; none for all\n"
            "  --clefs-on every|first   clefs on every system (the default) or on the\n"
            "                           first of each page only\n"),
        TRANSLATABLE("korvel-export",
                     "Colour:\n"
                     "  --staff-colour COLOUR    the colour of the staff lines: #rrggbb (six\n"
                     "                           hexadecimal digits), black (the default) or grey\n"
                     "  --mark-colour COLOUR     the colour of every other mark: bar lines, the\n"
                     "                           system line, brace, bracket and TAB\n"
                     "                           (--staff-color and --mark-color too)\n"),
        TRANSLATABLE(
            "korvel-export",
            "Page texts (each comes out of the room the staves have; texts are drawn as\n"
            "typed, in letters of their own outline, and refused when they hold a control\n"
            "character or do not fit their line):\n"
            "  --title TEXT             a title at the top of the page, centred; \"\" for a\n"
            "                           line to write the title on (on every page unless\n"
            "                           --title-on says otherwise)\n"
            "  --title-on first|every|none\n"
            "                           the title on the first page of a pad only, on\n"
            "                           every page, or on none\n"
            "  --name-date              a \"Name\" and a \"Date\" line under the title\n"
            "  --lyrics stave|system|none\n"
            "                           a lyric line under each stave, under the last\n"
            "                           stave of each system, or none\n"
            "  --lyric-distance LENGTH  from a stave's bottom line down to its lyric line,\n"
            "                           1 mm to 50 mm (default 8 mm)\n"
            "  --footer TEXT            a line of text at the bottom of the page (a\n"
            "                           school's name, a copyright)\n"
            "  --page-numbers page|of-pages|none\n"
            "                           the page's number at the bottom right: \"3\", or\n"
            "                           \"3 / 20\" on a pad of --pages 20\n"),
        TRANSLATABLE("korvel-export",
                     "A preset's room inside its systems is six line spaces of the final design,\n"
                     "whatever option changes the line spacing or the way of measuring after it,\n"
                     "unless --system-space comes after it. Staves or systems that would run into\n"
                     "one another are refused, with the least space that keeps them apart.\n"),
        TRANSLATABLE("korvel-export",
                     "  -h, --help               show this text\n"
                     "  -V, --version            show the version\n"),
        TRANSLATABLE("korvel-export",
                     "OUTPUT is written only over a regular file or a new one (a symbolic link is\n"
                     "followed), and only once it is whole; a folder, device, FIFO or socket is\n"
                     "refused.\n"),
        TRANSLATABLE("korvel-export",
                     "Exit status: 0 written; 1 the file could not be written; 2 the command line\n"
                     "was wrong (nothing is written then).\n"),
    };
    std::string text;
    for (const char* piece : pieces) {
        text += (text.empty() ? "" : "\n") + ExportText(piece);
    }
    return text;
}
