// The string table: the program's texts 1000 to 1017, the validator texts of the framework and
// the page texts' 1260 to 1268.
#include <array>

#include "resources/ids.h"
#include "resources/resource_tables.h"
#include "resources/resources.h"

namespace korvel_resources {

extern constexpr std::array<StringEntry, 41> kStrings{{
    {IDS_TITLE, "Korvel manuscript printer"},
    {IDS_PRINTOUT_TITLE, "Korvel manuscript paper"},
    {IDS_DISTANCE_FORMAT,
     "Please enter the distance in the format \" 12.345 xx\" where xx is \"in\", \"cm\" or "
     "\"mm\"."},
    {IDS_CAPTION, "Approximate scale of printout"},
    {IDS_BELOW_MARGIN, "Some of the lines are below the bottom margin and won't be printed."},
    {IDS_BELOW_MARGIN_QUESTION, "  Is this OK or do you want to cancel and change the settings?"},
    {IDS_BELOW_MARGIN_ADVICE,
     "  To change the settings select \"Manuscript Design\" from the \"Settings\" menu."},
    {IDS_SAVE_CHANGED_DESIGN, "Save the manuscript settings?"},
    {IDS_SETTINGS_UNREADABLE,
     "The settings file \"%s\" could not be read: %s.\nKorvel starts with the default design."},
    {IDS_REPLACE_UNREADABLE,
     "The settings file \"%s\" could not be read: %s.\nReplace it? What it holds now will be "
     "lost."},
    {IDS_MARGINS_MEET, "The margins meet or pass each other and leave no room for the lines."},
    {IDS_SYSTEM_FORMAT,
     "Please enter the system as each stave's lines, 1 to 9, for 1 to 4 staves joined by \"+\": "
     "\"t\" after a tablature stave, \":0.75\" after a smaller one, a group in braces or "
     "brackets. For example \"5+6t\" or \"5:0.75+{5+5}\"."},
    {IDS_BARS_FORMAT, "Please enter the number of bars, %s to %s."},
    {IDS_TAB_SPACING_FORMAT,
     "Please enter the tablature spacing as a ratio to the line spacing, 0.5 to 4: for example "
     "\"1.5\"."},
    {IDS_FILL_WITH_SYSTEMS,
     "The systems of this style take more room: %s of them fit on the page. Fill the page with %s "
     "systems?"},
    {IDS_STAVES_MEET,
     "The staves of a system run into one another. Make the space between them larger than %s."},
    {IDS_SYSTEMS_MEET,
     "The systems stand closer than the staves inside them. Make the space between staves at "
     "least %s."},
    {IDS_ABOUT_VERSION, "Version %s"},
    {IDS_CALIBRATION_LENGTH, "The line is drawn %s long."},
    {IDS_MEASUREMENT_REFUSED,
     "The line is drawn %s long; a measurement of %s is too far from that to be right. Measure "
     "the line again with a ruler."},
    {IDS_PRINTER_MEASURED, "What the calibration page printed on %s measures:"},
    {IDS_PRINTER_CORRECTION_REFUSED,
     "These lengths would mean a printer that scales its pages by %s across and %s down and "
     "shifts them by %s across and %s down. Korvel corrects 90 % to 110 % and up to 10 mm: "
     "measure the page again."},
    {IDS_GROUPS_JOIN,
     "A system with groups of staves of its own is joined by a system line or by none. Choose "
     "one of them, or leave the braces and brackets out of the system."},
    {IDS_VALIDATOR_ERROR, "Validator error"},
    {IDS_VALIDATOR_SYNTAX, "Input does not conform to picture:\n\"%s\""},
    {IDS_VALIDATOR_RANGE, "Value is not in the range %ld to %ld."},
    {IDS_VALIDATOR_INVALID_CHAR, "Invalid character in input"},
    {IDS_COLOUR_FORMAT,
     "Please enter the colour as \"#rrggbb\", six hexadecimal digits of red, green and blue, or "
     "as \"black\" or \"grey\": for example \"#808080\"."},
    {IDS_CLEF_ON_TABLATURE,
     "Stave %s is a tablature stave: it carries \"TAB\" and takes no clef. Choose no clef for it."},
    {IDS_CLEF_FEW_LINES,
     "Stave %s has %s lines: a stave of fewer than five lines takes only the percussion clef."},
    {IDS_MUSIC_FONT_MISSING,
     "The music font %s is not installed, so the clefs cannot be drawn. Install it, or choose no "
     "clefs."},
    {IDS_MUSIC_FONT_MISSING_NOTE,
     "The music font %s is not installed: the page is drawn without its clefs."},
    {IDS_TITLE_CONTROL, "The title holds a control character. Type the title as one line of text."},
    {IDS_FOOTER_CONTROL,
     "The footer holds a control character. Type the footer as one line of text."},
    {IDS_TITLE_TOO_WIDE,
     "The title does not fit its line. Shorten it, or make the room between the margins wider."},
    {IDS_FOOTER_TOO_WIDE,
     "The footer and the page number do not fit their line. Shorten the footer, or make the room "
     "between the margins wider."},
    {IDS_LYRIC_DISTANCE_RANGE, "Please enter the lyric distance, 1 mm to 50 mm."},
    {IDS_LYRICS_MEET,
     "The lyric lines run into the staves below them. Make the lyric distance smaller or the "
     "space between the staves larger."},
    {IDS_TEXT_FONT_MISSING, "The letters of the page's texts cannot be drawn:"},
    {IDS_NAME_LABEL, "Name"},
    {IDS_DATE_LABEL, "Date"},
}};
static_assert(EachIdOnce(kStrings), "two strings share an id");

}  // namespace korvel_resources
