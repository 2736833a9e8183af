// The text of korvel-export's --help: each paragraph and each option's description one text for
// the translators, without line ends, set in columns here at the terminal's usual width, so a
// translation of any length keeps the layout.
#include <cstddef>
#include <string>
#include <vector>

#include "export/arguments.h"
#include "export/export_text.h"

namespace {

enum class Kind {
    Paragraph,     // from the left edge
    Option,        // an option in the first column, its description in the second
    SubOption,     // a way of measuring under an option, its description a little further in
    Continuation,  // a further paragraph in the second column
    Blank,         // the empty line between parts
};

struct UsageItem {
    Kind kind;
    const char* option;  // what is typed; a placeholder in capitals is translated
    const char* text;
};

// Option names, the words options take and file formats are the same in every language.
const UsageItem kUsage[] = {
    {Kind::Paragraph, nullptr,
     TRANSLATABLE("korvel-export", "Usage: korvel-export [OPTION]... OUTPUT")},
    {Kind::Paragraph, nullptr,
     TRANSLATABLE("korvel-export",
                  "Writes blank manuscript paper, the design the Korvel desktop program keeps, as "
                  "a PDF, SVG or PNG file chosen by the extension of OUTPUT (.pdf, .svg, .png). "
                  "OUTPUT - writes to standard output, with --format.")},
    {Kind::Blank, nullptr, nullptr},
    {Kind::Paragraph, nullptr, TRANSLATABLE("korvel-export", "Output:")},
    {Kind::Option, "--format pdf|svg|png",
     TRANSLATABLE("korvel-export", "the kind of file, for - or to confirm the extension")},
    {Kind::Option, TRANSLATABLE("korvel-export", "--paper PAPER"),
     TRANSLATABLE("korvel-export",
                  "a paper name (A4, Letter, Legal, A3, A5, B5, ...), or a width and height with a "
                  "unit, mm, cm or in, such as \"210mm x 297mm\" or \"8.5 x 11 in\" (a bare pair "
                  "only with --unit), or px for the pixels of a PNG image at --dpi, such as "
                  "\"1404x1872px\", or a tablet's or e-paper notebook's screen (reMarkable2, "
                  "KindleScribe, iPadPro12.9), portrait; without it, the default printer's paper, "
                  "else the system's (PAPERSIZE, the papersize file, LC_PAPER)")},
    {Kind::Option, "--landscape",
     TRANSLATABLE("korvel-export", "the paper on its side, the longer edge across")},
    {Kind::Option, "--calibration-page",
     TRANSLATABLE("korvel-export",
                  "the printer's calibration page on the paper in place of the design: rulers "
                  "across and down, a mark 20 mm inside each edge, what to measure")},
    {Kind::Option, TRANSLATABLE("korvel-export", "--pages N"),
     TRANSLATABLE("korvel-export",
                  "a PDF of N pages (1 to 1000; default 1), the same but for their numbers and a "
                  "first page's title")},
    {Kind::Option, TRANSLATABLE("korvel-export", "--dpi N"),
     TRANSLATABLE("korvel-export",
                  "the resolution of a PNG image (50 to 1200; default 300, or a device's own for "
                  "its screen, which then has exactly its pixels); at most 200 megapixels")},
    {Kind::Option, TRANSLATABLE("korvel-export", "--settings FILE"),
     TRANSLATABLE("korvel-export",
                  "read the design and the unit from FILE instead of the program's settings file "
                  "(a settings file or a design file)")},
    {Kind::Option, TRANSLATABLE("korvel-export", "--design FILE"),
     TRANSLATABLE("korvel-export",
                  "read the design from the design file FILE (a .korvel file, as the desktop "
                  "program's Save design writes it), the unit still from the settings file")},
    {Kind::Option, TRANSLATABLE("korvel-export", "--save-design FILE"),
     TRANSLATABLE("korvel-export",
                  "save the design, with every design option applied, as the design file FILE "
                  "(OUTPUT may then be left out); a file there that is not a design is kept")},
    {Kind::Blank, nullptr, nullptr},
    {Kind::Paragraph, nullptr,
     TRANSLATABLE("korvel-export",
                  "Design (each overrides the stored design; lengths as the Manuscript Design "
                  "dialog takes them, \"12.5 mm\", \"1.2 cm\", \"0.5 in\", or a bare number in the "
                  "unit of --unit; a comma is read as the decimal point, \"0,5 mm\"):")},
    {Kind::Option, "--unit mm|cm|in",
     TRANSLATABLE(
         "korvel-export",
         "the unit of lengths given without one (default: the stored unit, but not for --paper)")},
    {Kind::Option, TRANSLATABLE("korvel-export", "--staves N"),
     TRANSLATABLE("korvel-export",
                  "the number of staves (of systems, for a system of several), 1 to 500")},
    {Kind::Option, TRANSLATABLE("korvel-export", "--between-lines LENGTH"),
     TRANSLATABLE("korvel-export", "the space between the lines of a stave")},
    {Kind::Option, TRANSLATABLE("korvel-export", "--rastral N"),
     TRANSLATABLE("korvel-export",
                  "the space between lines of a staff of rastral size N, 0 (9.2 mm high) to 8 (3.7 "
                  "mm high): a quarter of the staff's height")},
    {Kind::Option, TRANSLATABLE("korvel-export", "--between-staves LENGTH"),
     TRANSLATABLE("korvel-export",
                  "the space between staves (between systems), measured as one of:")},
    {Kind::SubOption, "--from-bottom-to-top",
     TRANSLATABLE("korvel-export", "from the bottom line of a stave to the top line of the next")},
    {Kind::SubOption, "--from-top-to-top",
     TRANSLATABLE("korvel-export", "from the top line of a stave to the top line of the next")},
    {Kind::Option, TRANSLATABLE("korvel-export", "--line-width LENGTH"),
     TRANSLATABLE("korvel-export", "the width of the lines")},
    {Kind::Option, TRANSLATABLE("korvel-export", "--margins LENGTH"),
     TRANSLATABLE("korvel-export",
                  "all four margins, or four as LEFT,RIGHT,TOP,BOTTOM; with decimal commas, four "
                  "as LEFT;RIGHT;TOP;BOTTOM (\"0,5;0,5;1,5;1,5\"), since a text with exactly three "
                  "commas is four lengths")},
    {Kind::Option, TRANSLATABLE("korvel-export", "--margin-left LENGTH, --margin-right LENGTH,"),
     nullptr},
    {Kind::Option, TRANSLATABLE("korvel-export", "--margin-top LENGTH, --margin-bottom LENGTH"),
     TRANSLATABLE("korvel-export", "one margin")},
    {Kind::Option, "--fill-space",
     TRANSLATABLE("korvel-export",
                  "the space between staves that fills the page (the dialog's Fill page)")},
    {Kind::Option, "--fill-staves",
     TRANSLATABLE("korvel-export",
                  "the number of staves that fills the page (the dialog's Fill page)")},
    {Kind::Continuation, nullptr,
     TRANSLATABLE("korvel-export",
                  "Both are worked out after every other design option, and count systems.")},
    {Kind::Blank, nullptr, nullptr},
    {Kind::Paragraph, nullptr,
     TRANSLATABLE("korvel-export", "Staff style (the staves of one system, top to bottom):")},
    {Kind::Option, TRANSLATABLE("korvel-export", "--preset NAME"),
     TRANSLATABLE("korvel-export",
                  "piano, organ, notation-tab, guitar-tab, bass-tab, choir, voice-piano, "
                  "percussion, bass-notation-tab or single (one five-line stave); the options "
                  "after it change it (systems standing closer get a quarter more room between "
                  "them than inside, unless --between-staves is given)")},
    {Kind::Option, TRANSLATABLE("korvel-export", "--system SYSTEM"),
     TRANSLATABLE(
         "korvel-export",
         "the staves' line counts joined by +, t after a tablature stave: 5+6t is a staff over a "
         "six-line tablature stave; 1 to 4 staves of 1 to 9 lines; a smaller stave's size after a "
         "colon, 0.5 to 1 (5:0.75); a group with a brace or a bracket of its own in {} or []: "
         "5+{5+5} is a voice over a piano, [5+5]+{5+5} two voices over a piano")},
    {Kind::Option, TRANSLATABLE("korvel-export", "--system-space LENGTH"),
     TRANSLATABLE(
         "korvel-export",
         "the space between the staves of a system, measured as the space between staves is")},
    {Kind::Option, TRANSLATABLE("korvel-export", "--bars N"),
     TRANSLATABLE("korvel-export", "the bars ruled across each system, 0 (none) to 64")},
    {Kind::Option, "--join none|line|brace|bracket",
     TRANSLATABLE("korvel-export",
                  "how the staves of a system are joined: a system line, and a brace or a bracket "
                  "left of it (a system with groups: line or none)")},
    {Kind::Option, TRANSLATABLE("korvel-export", "--brace-staves A-B"),
     TRANSLATABLE("korvel-export",
                  "the staves the brace holds, counted from 1 at the top, such as 1-2 (default: "
                  "every stave)")},
    {Kind::Option, "--bar-lines join|system|staves|between",
     TRANSLATABLE("korvel-export",
                  "how the bar lines cross the staves: as the join has them (through the staves a "
                  "brace holds, every other stave on its own), through the whole system, through "
                  "each stave on its own, or only between the staves")},
    {Kind::Option, TRANSLATABLE("korvel-export", "--bar-line-width LENGTH"),
     TRANSLATABLE("korvel-export",
                  "the width of the bar lines and the system line; 0 (the default) is the lines' "
                  "width times 16/13")},
    {Kind::Option, TRANSLATABLE("korvel-export", "--tab-spacing RATIO"),
     TRANSLATABLE("korvel-export",
                  "a tablature stave's line spacing as a ratio of the space between lines, 0.5 to "
                  "4 (default 1.5)")},
    {Kind::Option, TRANSLATABLE("korvel-export", "--clefs CLEFS"),
     TRANSLATABLE("korvel-export",
                  "the clef at the start of each stave, top to bottom, joined by +: none, treble, "
                  "bass, alto, tenor, treble8, bass8 (an 8 below: an octave lower) or percussion, "
                  "such as treble+bass; none for all")},
    {Kind::Option, "--clefs-on every|first",
     TRANSLATABLE("korvel-export",
                  "clefs on every system (the default) or on the first of each page only")},
    {Kind::Blank, nullptr, nullptr},
    {Kind::Paragraph, nullptr, TRANSLATABLE("korvel-export", "Colour:")},
    {Kind::Option, TRANSLATABLE("korvel-export", "--staff-colour COLOUR"),
     TRANSLATABLE("korvel-export",
                  "the colour of the staff lines: #rrggbb (six hexadecimal digits), black (the "
                  "default) or grey")},
    {Kind::Option, TRANSLATABLE("korvel-export", "--mark-colour COLOUR"),
     TRANSLATABLE("korvel-export",
                  "the colour of every other mark: bar lines, the system line, brace, bracket and "
                  "TAB (--staff-color and --mark-color too)")},
    {Kind::Blank, nullptr, nullptr},
    {Kind::Paragraph, nullptr,
     TRANSLATABLE("korvel-export",
                  "Page texts (each comes out of the room the staves have; texts are drawn as "
                  "typed, in letters of their own outline, and refused when they hold a control "
                  "character or do not fit their line):")},
    {Kind::Option, TRANSLATABLE("korvel-export", "--title TEXT"),
     TRANSLATABLE("korvel-export",
                  "a title at the top of the page, centred; \"\" for a line to write the title on "
                  "(on every page unless --title-on says otherwise)")},
    {Kind::Option, "--title-on first|every|none",
     TRANSLATABLE("korvel-export",
                  "the title on the first page of a pad only, on every page, or on none")},
    {Kind::Option, "--name-date",
     TRANSLATABLE("korvel-export", "a \"Name\" and a \"Date\" line under the title")},
    {Kind::Option, "--lyrics stave|system|none",
     TRANSLATABLE("korvel-export",
                  "a lyric line under each stave, under the last stave of each system, or none")},
    {Kind::Option, TRANSLATABLE("korvel-export", "--lyric-distance LENGTH"),
     TRANSLATABLE(
         "korvel-export",
         "from a stave's bottom line down to its lyric line, 1 mm to 50 mm (default 8 mm)")},
    {Kind::Option, TRANSLATABLE("korvel-export", "--footer TEXT"),
     TRANSLATABLE("korvel-export",
                  "a line of text at the bottom of the page (a school's name, a copyright)")},
    {Kind::Option, "--page-numbers page|of-pages|none",
     TRANSLATABLE(
         "korvel-export",
         "the page's number at the bottom right: \"3\", or \"3 / 20\" on a pad of --pages 20")},
    {Kind::Blank, nullptr, nullptr},
    {Kind::Paragraph, nullptr,
     TRANSLATABLE("korvel-export",
                  "A preset's room inside its systems is six line spaces of the final design, "
                  "whatever option changes the line spacing or the way of measuring after it, "
                  "unless --system-space comes after it. Staves or systems that would run into one "
                  "another are refused, with the least space that keeps them apart.")},
    {Kind::Blank, nullptr, nullptr},
    {Kind::Option, "-h, --help", TRANSLATABLE("korvel-export", "show this text")},
    {Kind::Option, TRANSLATABLE("korvel-export", "-V, --version"),
     TRANSLATABLE("korvel-export", "show the version")},
    {Kind::Blank, nullptr, nullptr},
    {Kind::Paragraph, nullptr,
     TRANSLATABLE(
         "korvel-export",
         "OUTPUT is written only over a regular file or a new one (a symbolic link is followed), "
         "and only once it is whole; a folder, device, FIFO or socket is refused.")},
    {Kind::Blank, nullptr, nullptr},
    {Kind::Paragraph, nullptr,
     TRANSLATABLE("korvel-export",
                  "Exit status: 0 written; 1 the file could not be written; 2 the command line was "
                  "wrong (nothing is written then).")},
};

constexpr std::size_t kWidth = 79;
constexpr std::size_t kOptionIndent = 2;
constexpr std::size_t kDescriptionColumn = 27;
constexpr std::size_t kSubOptionColumn = 29;

// The characters of UTF-8 `text`: a byte 10xxxxxx continues one.
std::size_t Characters(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) {
        count += (static_cast<unsigned char>(c) & 0xc0) != 0x80 ? 1 : 0;
    }
    return count;
}

// `text` in lines of at most `width` characters, broken at blanks (a word longer than a line
// stands alone on it).
std::vector<std::string> Wrapped(const std::string& text, std::size_t width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty()) {
            continue;
        }
        if (!line.empty() && Characters(line) + 1 + Characters(word) > width) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

// An option and its description: the description beside the option where the option leaves
// two blanks before `column`, else on the lines below it.
std::string OptionLines(const std::string& option, const std::string& text, std::size_t column) {
    std::string out = std::string(kOptionIndent, ' ') + option;
    std::vector<std::string> lines = Wrapped(text, kWidth - column);
    std::size_t first = 0;
    if (kOptionIndent + Characters(option) + 2 <= column && !lines.empty()) {
        out += std::string(column - kOptionIndent - Characters(option), ' ') + lines[0];
        first = 1;
    }
    out += '\n';
    for (std::size_t at = first; at < lines.size(); ++at) {
        out += std::string(column, ' ') + lines[at] + '\n';
    }
    return out;
}

std::string Shown(const char* text) {
    return text == nullptr ? std::string() : ExportText(text);
}

}  // namespace

std::string ExportUsageText() {
    std::string out;
    for (const UsageItem& item : kUsage) {
        const std::string text = Shown(item.text);
        switch (item.kind) {
            case Kind::Paragraph:
                for (const std::string& line : Wrapped(text, kWidth)) {
                    out += line + '\n';
                }
                break;
            case Kind::Option:
                out += OptionLines(Shown(item.option), text, kDescriptionColumn);
                break;
            case Kind::SubOption:
                out += OptionLines(Shown(item.option), text, kSubOptionColumn);
                break;
            case Kind::Continuation:
                for (const std::string& line : Wrapped(text, kWidth - kDescriptionColumn)) {
                    out += std::string(kDescriptionColumn, ' ') + line + '\n';
                }
                break;
            case Kind::Blank:
                out += '\n';
                break;
        }
    }
    return out;
}
