// The option table of korvel-export: each name once, with what it takes and where it goes.
#include "export/arguments.h"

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

constexpr std::array<OptionEntry, 49> kOptions{{
    {"--help", Kind::Switch},
    {"--version", Kind::Switch},
    {"--format", Kind::Value},
    {"--settings", Kind::Value},
    {"--design", Kind::Value},
    {"--save-design", Kind::Value},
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
            error = "unknown option \"" + name + "\" (korvel-export --help lists them)";
            return false;
        }
        std::string text;
        if (option->kind == Kind::Switch) {
            if (equals != std::string::npos) {
                error = name + " takes no value";
                return false;
            }
        } else if (equals != std::string::npos) {
            text = argument.substr(equals + 1);
        } else if (at + 1 < arguments.size()) {
            text = arguments[++at];
        } else {
            error = name + " needs a value (korvel-export --help says which)";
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
        error = outputs.empty() ? "no output file given (a .pdf, .svg or .png file, or - with "
                                  "--format)"
                                : "more than one output file given: \"" + outputs[0] + "\" and \"" +
                                      outputs[1] + "\"";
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
    return R"(Usage: korvel-export [OPTION]... OUTPUT
Writes blank manuscript paper, the design the Korvel desktop program keeps,
as a PDF, SVG or PNG file chosen by the extension of OUTPUT (.pdf, .svg,
.png). OUTPUT - writes to standard output, with --format.

Output:
  --format pdf|svg|png     the kind of file, for - or to confirm the extension
  --paper PAPER            a paper name (A4, Letter, Legal, A3, A5, B5, ...),
                           or a width and height with a unit, mm, cm or in,
                           such as "210mm x 297mm" or "8.5 x 11 in" (a bare
                           pair only with --unit), or px for the pixels of a
                           PNG image at --dpi, such as "1404x1872px", or a
                           tablet's or e-paper notebook's screen (reMarkable2,
                           KindleScribe, iPadPro12.9), portrait; without it,
                           the default printer's paper, else the locale's
  --landscape              the paper on its side, the longer edge across
  --pages N                a PDF of N pages (1 to 1000; default 1), the same
                           but for their numbers and a first page's title
  --dpi N                  the resolution of a PNG image (50 to 1200; default
                           300, or a device's own for its screen, which then
                           has exactly its pixels); at most 200 megapixels
  --settings FILE          read the design and the unit from FILE instead of
                           the program's settings file (a settings file or a
                           design file)
  --design FILE            read the design from the design file FILE (a
                           .korvel file, as the desktop program's Save design
                           writes it), the unit still from the settings file
  --save-design FILE       save the design, with every design option applied,
                           as the design file FILE (OUTPUT may then be left
                           out); a file there that is not a design is kept

Design (each overrides the stored design; lengths as the Manuscript Design
dialog takes them, "12.5 mm", "1.2 cm", "0.5 in", or a bare number in the
unit of --unit; a comma is read as the decimal point, "0,5 mm"):
  --unit mm|cm|in          the unit of lengths given without one (default:
                           the stored unit, but not for --paper)
  --staves N               the number of staves (of systems, for a system of
                           several), 1 to 500
  --between-lines LENGTH   the space between the lines of a stave
  --rastral N              the space between lines of a staff of rastral size
                           N, 0 (9.2 mm high) to 8 (3.7 mm high): a quarter
                           of the staff's height
  --between-staves LENGTH  the space between staves (between systems),
                           measured as one of:
  --from-bottom-to-top       from the bottom line of a stave to the top line
                             of the next
  --from-top-to-top          from the top line of a stave to the top line of
                             the next
  --line-width LENGTH      the width of the lines
  --margins LENGTH         all four margins, or four as LEFT,RIGHT,TOP,BOTTOM;
                           with decimal commas, four as LEFT;RIGHT;TOP;BOTTOM
                           ("0,5;0,5;1,5;1,5"), since a text with exactly
                           three commas is four lengths
  --margin-left LENGTH, --margin-right LENGTH,
  --margin-top LENGTH, --margin-bottom LENGTH
                           one margin
  --fill-space             the space between staves that fills the page (the
                           dialog's Fill page)
  --fill-staves            the number of staves that fills the page (the
                           dialog's Fill page)
                           Both are worked out after every other design
                           option, and count systems.

Staff style (the staves of one system, top to bottom):
  --preset NAME            piano, organ, notation-tab, guitar-tab, bass-tab,
                           choir, voice-piano, percussion, bass-notation-tab
                           or single (one five-line stave); the options
                           after it change it (systems standing closer get a
                           quarter more room between them than inside,
                           unless --between-staves is given)
  --system SYSTEM          the staves' line counts joined by +, t after a
                           tablature stave: 5+6t is a staff over a six-line
                           tablature stave; 1 to 4 staves of 1 to 9 lines; a
                           smaller stave's size after a colon, 0.5 to 1
                           (5:0.75); a group with a brace or a bracket of
                           its own in {} or []: 5+{5+5} is a voice over a
                           piano, [5+5]+{5+5} two voices over a piano
  --system-space LENGTH    the space between the staves of a system,
                           measured as the space between staves is
  --bars N                 the bars ruled across each system, 0 (none) to 64
  --join none|line|brace|bracket
                           how the staves of a system are joined: a system
                           line, and a brace or a bracket left of it (a
                           system with groups: line or none)
  --brace-staves A-B       the staves the brace holds, counted from 1 at the
                           top, such as 1-2 (default: every stave)
  --bar-lines join|system|staves|between
                           how the bar lines cross the staves: as the join
                           has them (through the staves a brace holds, every
                           other stave on its own), through the whole system,
                           through each stave on its own, or only between
                           the staves
  --bar-line-width LENGTH  the width of the bar lines and the system line; 0
                           (the default) is the lines' width times 16/13
  --tab-spacing RATIO      a tablature stave's line spacing as a ratio of the
                           space between lines, 0.5 to 4 (default 1.5)
  --clefs CLEFS            the clef at the start of each stave, top to bottom,
                           joined by +: none, treble, bass, alto, tenor,
                           treble8, bass8 (an 8 below: an octave lower) or
                           percussion, such as treble+bass; none for all
  --clefs-on every|first   clefs on every system (the default) or on the
                           first of each page only

Colour:
  --staff-colour COLOUR    the colour of the staff lines: #rrggbb (six
                           hexadecimal digits), black (the default) or grey
  --mark-colour COLOUR     the colour of every other mark: bar lines, the
                           system line, brace, bracket and TAB
                           (--staff-color and --mark-color too)

Page texts (each comes out of the room the staves have; texts are drawn as
typed, in letters of their own outline, and refused when they hold a control
character or do not fit their line):
  --title TEXT             a title at the top of the page, centred; "" for a
                           line to write the title on (on every page unless
                           --title-on says otherwise)
  --title-on first|every|none
                           the title on the first page of a pad only, on
                           every page, or on none
  --name-date              a "Name" and a "Date" line under the title
  --lyrics stave|system|none
                           a lyric line under each stave, under the last
                           stave of each system, or none
  --lyric-distance LENGTH  from a stave's bottom line down to its lyric line,
                           1 mm to 50 mm (default 8 mm)
  --footer TEXT            a line of text at the bottom of the page (a
                           school's name, a copyright)
  --page-numbers page|of-pages|none
                           the page's number at the bottom right: "3", or
                           "3 / 20" on a pad of --pages 20

A preset's room inside its systems is six line spaces of the final design,
whatever option changes the line spacing or the way of measuring after it,
unless --system-space comes after it. Staves or systems that would run into
one another are refused, with the least space that keeps them apart.

  -h, --help               show this text
  -V, --version            show the version

OUTPUT is written only over a regular file or a new one (a symbolic link is
followed), and only once it is whole; a folder, device, FIFO or socket is
refused.

Exit status: 0 written; 1 the file could not be written; 2 the command line
was wrong (nothing is written then).
)";
}
