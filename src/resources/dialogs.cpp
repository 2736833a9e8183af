// The dialog templates: each control at its place in dialog units, in tab order.
#include <algorithm>
#include <array>

#include "platform/core/types.h"
#include "resources/ids.h"
#include "resources/resource_tables.h"
#include "resources/resources.h"

namespace korvel_resources {
namespace {

using K = ControlKind;
constexpr std::uint32_t kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr std::uint32_t kLengthEdit = WS_BORDER | WS_TABSTOP | ES_LOWERCASE | ES_AUTOHSCROLL;

// Manuscript Design. Each label comes just before its box, so its mnemonic moves the focus
// there. The boxes are 48 units wide, room for a length of ten characters such as
// "246.193 mm" with the box's frame and margins in the fonts a Linux desktop has.
constexpr std::array<ControlTemplate, 35> kDesignControls{{
    {K::RightText, -1, "&Space between lines", 116, 12, 80, 12},
    {K::Edit, IDC_BETWEEN_LINES, "", 204, 12, 48, 12, kLengthEdit | WS_GROUP},
    {K::RightText, -1, "R&astral size", 116, 28, 80, 8},
    {K::ComboBox, IDC_RASTRAL, "", 204, 26, 88, 12, CBS_DROPDOWNLIST | WS_TABSTOP | WS_GROUP},
    {K::RightText, -1, "Space between sta&ves", 116, 50, 80, 12},
    {K::Edit, IDC_BETWEEN_STAVES, "", 204, 50, 48, 12, kLengthEdit | WS_GROUP},
    {K::PushButton, IDC_FILL_SPACE, "Fill page", 254, 50, 40, 12, WS_TABSTOP},
    {K::AutoRadioButton, IDC_BOTTOM_TO_TOP, "From botto&m to top", 200, 66, 76, 12,
     WS_TABSTOP | WS_GROUP},
    {K::AutoRadioButton, IDC_TOP_TO_TOP, "From to&p to top", 124, 66, 64, 12, WS_TABSTOP},
    {K::RightText, -1, "&Number of staves", 116, 94, 80, 12, WS_GROUP},
    {K::Edit, IDC_NUMBER_STAVES, "", 204, 94, 48, 12, kLengthEdit | WS_GROUP},
    {K::PushButton, IDC_FILL_STAVES, "Fill page", 254, 94, 40, 12, WS_TABSTOP},
    {K::RightText, -1, "&Width of lines", 116, 118, 80, 12},
    {K::Edit, IDC_LINE_WIDTH, "", 204, 118, 48, 12, kLengthEdit | WS_GROUP},
    {K::CentredText, -1, "Margins", 24, 12, 64, 8},
    {K::RightText, -1, "&Top", 10, 32, 30, 8},
    {K::Edit, IDC_MARGIN_TOP, "", 48, 32, 48, 12, kLengthEdit | WS_GROUP},
    {K::RightText, -1, "&Bottom", 10, 57, 30, 8},
    {K::Edit, IDC_MARGIN_BOTTOM, "", 48, 57, 48, 12, kLengthEdit},
    {K::RightText, -1, "&Left", 10, 85, 30, 8},
    {K::Edit, IDC_MARGIN_LEFT, "", 48, 85, 48, 12, kLengthEdit},
    {K::RightText, -1, "&Right", 10, 108, 30, 8},
    {K::Edit, IDC_MARGIN_RIGHT, "", 48, 109, 48, 12, kLengthEdit},
    {K::RightText, -1, "Staff colo&ur", 116, 144, 80, 8},
    {K::Edit, IDC_STAFF_COLOUR, "", 204, 142, 48, 12, kLengthEdit | WS_GROUP},
    {K::PushButton, IDC_CHOOSE_STAFF_COLOUR, "Choose…", 256, 142, 36, 12, WS_TABSTOP},
    {K::RightText, -1, "Mar&k colour", 116, 160, 80, 8},
    {K::Edit, IDC_MARK_COLOUR, "", 204, 158, 48, 12, kLengthEdit | WS_GROUP},
    {K::PushButton, IDC_CHOOSE_MARK_COLOUR, "Choose…", 256, 158, 36, 12, WS_TABSTOP},
    {K::LeftText, -1, "black, grey or #rrggbb", 12, 146, 96, 24},
    {K::DefPushButton, IDOK, "&OK", 68, 180, 50, 14, WS_TABSTOP | WS_GROUP},
    {K::PushButton, IDCANCEL, "&Cancel", 128, 180, 50, 14, WS_TABSTOP},
    {K::PushButton, IDHELP, "&Help", 188, 180, 50, 14, WS_TABSTOP},
    {K::BlackFrame, -1, "", 112, 42, 184, 40},
    {K::BlackFrame, -1, "", 8, 8, 96, 120},
}};

// Staff Style: the join's radio buttons are one group, like the design dialog's pair; each
// label comes just before its box or group, and a hint beside a box says what it takes, on one
// line in every language (room for two is left for a larger font). The bar
// lines' choice follows the join, which its first entry defers to. The clefs' lists, wide enough
// for a clef with its octave in every language, are the staves' from the top, two to a row.
constexpr std::array<ControlTemplate, 30> kStaffStyleControls{{
    {K::RightText, -1, "&Preset", 8, 10, 68, 8},
    {K::ComboBox, IDC_STYLE_PRESET, "", 84, 8, 116, 12, CBS_DROPDOWNLIST | WS_TABSTOP | WS_GROUP},
    {K::RightText, -1, "&System", 8, 30, 68, 8},
    {K::Edit, IDC_STYLE_SYSTEM, "", 84, 28, 48, 12, kLengthEdit | WS_GROUP},
    {K::LeftText, -1, "for example 5+6t", 136, 30, 92, 16},
    {K::RightText, -1, "Space &inside system", 8, 50, 68, 8},
    {K::Edit, IDC_STYLE_SYSTEM_SPACE, "", 84, 48, 48, 12, kLengthEdit | WS_GROUP},
    {K::RightText, -1, "N&umber of bars", 8, 70, 68, 8},
    {K::Edit, IDC_STYLE_BARS, "", 84, 68, 48, 12, kLengthEdit | WS_GROUP},
    {K::RightText, -1, "&Tablature spacing", 8, 90, 68, 8},
    {K::Edit, IDC_STYLE_TAB_SPACING, "", 84, 88, 48, 12, kLengthEdit | WS_GROUP},
    {K::LeftText, -1, "times the line spacing", 136, 90, 92, 16},
    {K::RightText, -1, "&Join", 8, 114, 68, 8},
    {K::AutoRadioButton, IDC_JOIN_NONE, "&None", 84, 112, 52, 12, WS_TABSTOP | WS_GROUP},
    {K::AutoRadioButton, IDC_JOIN_LINE, "System &line", 140, 112, 60, 12, WS_TABSTOP},
    {K::AutoRadioButton, IDC_JOIN_BRACE, "&Brace", 84, 126, 52, 12, WS_TABSTOP},
    {K::AutoRadioButton, IDC_JOIN_BRACKET, "Brac&ket", 140, 126, 60, 12, WS_TABSTOP},
    {K::RightText, -1, "Ba&r lines", 8, 150, 68, 8, WS_GROUP},
    {K::ComboBox, IDC_STYLE_BAR_LINES, "", 84, 148, 116, 12,
     CBS_DROPDOWNLIST | WS_TABSTOP | WS_GROUP},
    {K::RightText, -1, "Cle&fs", 8, 170, 68, 8, WS_GROUP},
    {K::ComboBox, IDC_STYLE_CLEF_1, "", 84, 168, 70, 12, CBS_DROPDOWNLIST | WS_TABSTOP | WS_GROUP},
    {K::ComboBox, IDC_STYLE_CLEF_2, "", 158, 168, 70, 12, CBS_DROPDOWNLIST | WS_TABSTOP},
    {K::ComboBox, IDC_STYLE_CLEF_3, "", 84, 184, 70, 12, CBS_DROPDOWNLIST | WS_TABSTOP},
    {K::ComboBox, IDC_STYLE_CLEF_4, "", 158, 184, 70, 12, CBS_DROPDOWNLIST | WS_TABSTOP},
    {K::RightText, -1, "Clefs &drawn on", 8, 206, 68, 8, WS_GROUP},
    {K::ComboBox, IDC_STYLE_CLEFS_ON, "", 84, 204, 144, 12,
     CBS_DROPDOWNLIST | WS_TABSTOP | WS_GROUP},
    {K::DefPushButton, IDOK, "&OK", 32, 226, 50, 14, WS_TABSTOP | WS_GROUP},
    {K::PushButton, IDCANCEL, "&Cancel", 92, 226, 50, 14, WS_TABSTOP},
    {K::PushButton, IDHELP, "&Help", 152, 226, 50, 14, WS_TABSTOP},
    {K::BlackFrame, -1, "", 80, 108, 124, 34},
}};

// Page Text: each text's place chosen from a list, its words typed beside it; the title's and
// the footer's boxes take what a line can hold, in any case, as typed.
constexpr std::uint32_t kTextEdit = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr std::uint32_t kChoice = CBS_DROPDOWNLIST | WS_TABSTOP | WS_GROUP;
constexpr std::array<ControlTemplate, 18> kPageTextControls{{
    {K::RightText, -1, "&Title", 8, 10, 68, 8},
    {K::ComboBox, IDC_PAGE_TITLE_PLACE, "", 84, 8, 136, 12, kChoice},
    {K::RightText, -1, "Title te&xt", 8, 30, 68, 8},
    {K::Edit, IDC_PAGE_TITLE, "", 84, 28, 136, 12, kTextEdit | WS_GROUP},
    {K::RightText, -1, "&Name and date", 8, 50, 68, 8},
    {K::ComboBox, IDC_PAGE_NAME_DATE, "", 84, 48, 136, 12, kChoice},
    {K::RightText, -1, "&Lyric lines", 8, 70, 68, 8},
    {K::ComboBox, IDC_PAGE_LYRICS, "", 84, 68, 136, 12, kChoice},
    {K::RightText, -1, "Lyric &distance", 8, 90, 68, 8},
    {K::Edit, IDC_PAGE_LYRIC_DISTANCE, "", 84, 88, 48, 12, kLengthEdit | WS_GROUP},
    {K::LeftText, -1, "under the stave", 136, 90, 84, 8},
    {K::RightText, -1, "&Footer", 8, 110, 68, 8},
    {K::Edit, IDC_PAGE_FOOTER, "", 84, 108, 136, 12, kTextEdit | WS_GROUP},
    {K::RightText, -1, "Page n&umbers", 8, 130, 68, 8},
    {K::ComboBox, IDC_PAGE_NUMBERS, "", 84, 128, 136, 12, kChoice},
    {K::DefPushButton, IDOK, "&OK", 32, 152, 50, 14, WS_TABSTOP | WS_GROUP},
    {K::PushButton, IDCANCEL, "&Cancel", 92, 152, 50, 14, WS_TABSTOP},
    {K::PushButton, IDHELP, "&Help", 152, 152, 50, 14, WS_TABSTOP},
}};

// Calibrate Screen: the line runs nearly the dialog's width, so that a ruler's reading of it is
// as fine as can be; Reset ends the dialog as OK and Cancel do.
constexpr std::array<ControlTemplate, 10> kCalibrateControls{{
    {K::RightText, -1, "&Measured length", 8, 72, 84, 8},
    {K::Edit, IDC_MEASURED_LENGTH, "", 96, 70, 48, 12, kLengthEdit | WS_GROUP},
    {K::DefPushButton, IDOK, "&OK", 20, 92, 50, 14, WS_TABSTOP | WS_GROUP},
    {K::PushButton, IDCANCEL, "&Cancel", 84, 92, 50, 14, WS_TABSTOP},
    {K::PushButton, IDC_CALIBRATION_RESET, "&Reset", 148, 92, 50, 14, WS_TABSTOP},
    {K::PushButton, IDHELP, "&Help", 212, 92, 50, 14, WS_TABSTOP},
    {K::LeftText, -1, "Measure the line with a ruler and type the length you find.", 8, 8, 264, 8},
    {K::Drawing, IDC_CALIBRATION_LINE, "", 8, 22, 264, 20},
    {K::LeftText, IDC_CALIBRATION_LENGTH, "", 8, 48, 264, 8},
    {K::BlackFrame, -1, "", 4, 18, 272, 42},
}};

// Calibrate Printer: each length's label, with the letter the calibration page gives it, just
// before its box; Reset ends the dialog as OK and Cancel do.
constexpr std::array<ControlTemplate, 14> kCalibratePrinterControls{{
    {K::LeftText, IDC_PRINTER_MEASURED, "", 8, 8, 224, 16},
    {K::RightText, -1, "Ruler &across (A)", 8, 30, 116, 8},
    {K::Edit, IDC_PRINTER_ACROSS, "", 132, 28, 48, 12, kLengthEdit | WS_GROUP},
    {K::RightText, -1, "Ruler &down (B)", 8, 48, 116, 8},
    {K::Edit, IDC_PRINTER_DOWN, "", 132, 46, 48, 12, kLengthEdit},
    {K::RightText, -1, "&Left mark from the edge (C)", 8, 66, 116, 8},
    {K::Edit, IDC_PRINTER_LEFT, "", 132, 64, 48, 12, kLengthEdit},
    {K::RightText, -1, "&Top mark from the edge (D)", 8, 84, 116, 8},
    {K::Edit, IDC_PRINTER_TOP, "", 132, 82, 48, 12, kLengthEdit},
    {K::DefPushButton, IDOK, "&OK", 4, 104, 50, 14, WS_TABSTOP | WS_GROUP},
    {K::PushButton, IDCANCEL, "&Cancel", 64, 104, 50, 14, WS_TABSTOP},
    {K::PushButton, IDC_PRINTER_RESET, "&Reset", 124, 104, 50, 14, WS_TABSTOP},
    {K::PushButton, IDHELP, "&Help", 184, 104, 50, 14, WS_TABSTOP},
    {K::BlackFrame, -1, "", 4, 24, 232, 74},
}};

// About.
// About: the program, its version and address (filled in by the program from what the build
// knows), its copyright and licence as the LICENSE file states them.
constexpr std::array<ControlTemplate, 9> kAboutControls{{
    {K::Icon, -1, "2", 12, 16, 18, 20},
    {K::LeftText, -1, "Korvel", 44, 8, 48, 8},
    {K::BlackFrame, -1, "", 40, 20, 176, 1},
    {K::LeftText, IDC_ABOUT_VERSION, "", 44, 26, 168, 8},
    {K::LeftText, -1, "Copyright \u00a9 2026 The Korvel developers", 44, 38, 168, 8},
    {K::LeftText, -1, "Free software under the MIT License", 44, 50, 168, 8},
    {K::LeftText, IDC_ABOUT_ADDRESS, "", 44, 62, 168, 8},
    {K::BlackFrame, -1, "", 40, 76, 176, 1},
    {K::PushButton, IDOK, "&OK", 86, 86, 50, 14, WS_TABSTOP},
}};

// Unknown Paper Size: each label just before its box.
constexpr std::array<ControlTemplate, 9> kPaperSizeControls{{
    {K::RightText, -1, "Page &width", 40, 32, 49, 12, WS_GROUP},
    {K::Edit, IDC_PAPER_WIDTH, "0 mm", 101, 32, 44, 12, kLengthEdit | WS_GROUP},
    {K::RightText, -1, "Page &height", 40, 52, 49, 12, WS_GROUP},
    {K::Edit, IDC_PAPER_HEIGHT, "0 mm", 101, 52, 44, 12, kLengthEdit},
    {K::DefPushButton, IDOK, "OK", 9, 72, 50, 14, WS_TABSTOP | WS_GROUP},
    {K::PushButton, IDCANCEL, "Cancel", 69, 72, 50, 14, WS_TABSTOP},
    {K::PushButton, IDHELP, "Help", 129, 72, 50, 14, WS_TABSTOP},
    {K::LeftText, -1, "Please enter the paper size here.", 52, 8, 108, 20},
    {K::Icon, -1, "3", 16, 8, 18, 20},
}};

// Default Units: the units are one group, a tab stop at the unit checked, walked by the arrow
// keys; each unit has its mnemonic.
constexpr std::array<ControlTemplate, 6> kUnitsControls{{
    {K::AutoRadioButton, IDC_UNITS_INCHES, "&Inches (in)", 26, 12, 80, 12, WS_GROUP | WS_TABSTOP},
    {K::AutoRadioButton, IDC_UNITS_CENTIMETRES, "&Centimetres (cm)", 26, 28, 80, 12},
    {K::AutoRadioButton, IDC_UNITS_MILLIMETRES, "&Millimetres (mm)", 26, 44, 80, 12},
    {K::DefPushButton, IDOK, "OK", 12, 72, 50, 14, WS_GROUP | WS_TABSTOP},
    {K::PushButton, IDCANCEL, "Cancel", 72, 72, 50, 14, WS_TABSTOP},
    {K::BlackFrame, -1, "", 20, 8, 96, 52, WS_GROUP},
}};

// Printing: the page line stays hidden until the first page starts. Cancel is as wide as the
// other dialogs' buttons, so that "Abbrechen" fits, and still centred.
constexpr std::array<ControlTemplate, 5> kPrintingControls{{
    {K::PushButton, IDCANCEL, "Cancel", 41, 40, 50, 14, WS_TABSTOP},
    {K::CentredText, IDC_PRINTING_PAGE, "Now printing Page %d of", 0, 8, 130, 8, 0, false},
    {K::CentredText, IDC_PRINTING_NOW, "Now printing", 0, 8, 130, 8},
    {K::CentredText, IDC_PRINTING_TITLE, "'%s' on the", 0, 16, 130, 8},
    {K::CentredText, IDC_PRINTING_DEVICE, "%s on %s", 0, 24, 130, 8},
}};

}  // namespace

extern constexpr std::array<DialogTemplate, 9> kDialogs{{
    {DIALOG_DESIGN, "Manuscript Design", "MS Sans Serif", 8, 0, 0, 306, 200, kModal,
     kDesignControls},
    {DIALOG_ABOUT, "About Korvel", "MS Sans Serif", 8, 16, 21, 222, 108, kModal, kAboutControls},
    {DIALOG_PAPER_SIZE, "Unknown Paper Size", "MS Sans Serif", 8, 35, 28, 189, 92, kModal,
     kPaperSizeControls},
    {DIALOG_UNITS, "Default Units", "MS Sans Serif", 8, 41, 23, 134, 93, kModal | WS_VISIBLE,
     kUnitsControls},
    {DIALOG_STAFF_STYLE, "Staff Style", "MS Sans Serif", 8, 30, 24, 236, 248, kModal,
     kStaffStyleControls},
    {DIALOG_CALIBRATE, "Calibrate Screen", "MS Sans Serif", 8, 20, 20, 280, 114, kModal,
     kCalibrateControls},
    {DIALOG_CALIBRATE_PRINTER, "Calibrate Printer", "MS Sans Serif", 8, 20, 20, 240, 126, kModal,
     kCalibratePrinterControls},
    {DIALOG_PRINTING, "Printing", "", 0, 84, 51, 130, 60,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, kPrintingControls},
    {DIALOG_PAGE_TEXT, "Page Text", "MS Sans Serif", 8, 30, 24, 228, 174, kModal,
     kPageTextControls},
}};
static_assert(EachIdOnce(kDialogs), "two dialogs share an id");
static_assert(std::all_of(kDialogs.begin(), kDialogs.end(),
                          [](const DialogTemplate& dialog) { return EachIdOnce(dialog.controls); }),
              "two controls of a dialog share an id");

}  // namespace korvel_resources
