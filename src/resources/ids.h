// The numbers that name the program's resources and commands.
#pragma once

// Menu and icons.
inline constexpr int MENU_MAIN = 1;
inline constexpr int ICON_APPLICATION = 1;
inline constexpr int ICON_ABOUT = 2;
inline constexpr int ICON_PAPER_SIZE = 3;

// Dialogs.
inline constexpr int DIALOG_DESIGN = 20;
inline constexpr int DIALOG_ABOUT = 1030;
inline constexpr int DIALOG_PAPER_SIZE = 1040;
inline constexpr int DIALOG_UNITS = 1050;
inline constexpr int DIALOG_STAFF_STYLE = 1060;
inline constexpr int DIALOG_CALIBRATE = 1070;
inline constexpr int DIALOG_CALIBRATE_PRINTER = 1080;
inline constexpr int DIALOG_PAGE_TEXT = 1260;
// DIALOG_PRINTING and its controls are the framework's (platform/core/types.h).

// Controls of the Manuscript Design dialog.
inline constexpr int IDC_BETWEEN_LINES = 101;
inline constexpr int IDC_BETWEEN_STAVES = 102;
inline constexpr int IDC_BOTTOM_TO_TOP = 103;
inline constexpr int IDC_TOP_TO_TOP = 104;
inline constexpr int IDC_NUMBER_STAVES = 105;
inline constexpr int IDC_FILL_SPACE = 106;
inline constexpr int IDC_FILL_STAVES = 107;
inline constexpr int IDC_LINE_WIDTH = 108;
inline constexpr int IDC_MARGIN_TOP = 109;
inline constexpr int IDC_MARGIN_BOTTOM = 110;
inline constexpr int IDC_MARGIN_LEFT = 111;
inline constexpr int IDC_MARGIN_RIGHT = 112;
inline constexpr int IDC_RASTRAL = 113;
inline constexpr int IDC_STAFF_COLOUR = 114;
inline constexpr int IDC_MARK_COLOUR = 115;
inline constexpr int IDC_CHOOSE_STAFF_COLOUR = 116;
inline constexpr int IDC_CHOOSE_MARK_COLOUR = 117;

// Controls of the Staff Style dialog.
inline constexpr int IDC_STYLE_PRESET = 101;
inline constexpr int IDC_STYLE_SYSTEM = 102;
inline constexpr int IDC_STYLE_SYSTEM_SPACE = 103;
inline constexpr int IDC_STYLE_BARS = 104;
inline constexpr int IDC_JOIN_NONE = 105;
inline constexpr int IDC_JOIN_LINE = 106;
inline constexpr int IDC_JOIN_BRACE = 107;
inline constexpr int IDC_JOIN_BRACKET = 108;
inline constexpr int IDC_STYLE_TAB_SPACING = 109;
inline constexpr int IDC_STYLE_BAR_LINES = 110;
// The Staff Style dialog's clef of each stave, top to bottom, and where clefs are drawn.
inline constexpr int IDC_STYLE_CLEF_1 = 1200;
inline constexpr int IDC_STYLE_CLEF_2 = 1201;
inline constexpr int IDC_STYLE_CLEF_3 = 1202;
inline constexpr int IDC_STYLE_CLEF_4 = 1203;
inline constexpr int IDC_STYLE_CLEFS_ON = 1204;

// Controls of the Page Text dialog.
inline constexpr int IDC_PAGE_TITLE_PLACE = 101;
inline constexpr int IDC_PAGE_TITLE = 102;
inline constexpr int IDC_PAGE_NAME_DATE = 103;
inline constexpr int IDC_PAGE_LYRICS = 104;
inline constexpr int IDC_PAGE_LYRIC_DISTANCE = 105;
inline constexpr int IDC_PAGE_FOOTER = 106;
inline constexpr int IDC_PAGE_NUMBERS = 107;

// Controls of the About box: the lines the program fills in.
inline constexpr int IDC_ABOUT_VERSION = 101;
inline constexpr int IDC_ABOUT_ADDRESS = 102;

// Controls of the Calibrate Screen dialog.
inline constexpr int IDC_CALIBRATION_LINE = 101;
inline constexpr int IDC_CALIBRATION_LENGTH = 102;
inline constexpr int IDC_MEASURED_LENGTH = 103;
inline constexpr int IDC_CALIBRATION_RESET = 104;

// Controls of the Calibrate Printer dialog.
inline constexpr int IDC_PRINTER_MEASURED = 101;
inline constexpr int IDC_PRINTER_ACROSS = 102;
inline constexpr int IDC_PRINTER_DOWN = 103;
inline constexpr int IDC_PRINTER_LEFT = 104;
inline constexpr int IDC_PRINTER_TOP = 105;
inline constexpr int IDC_PRINTER_RESET = 106;

// Controls of the Unknown Paper Size dialog.
inline constexpr int IDC_PAPER_WIDTH = 101;
inline constexpr int IDC_PAPER_HEIGHT = 102;

// Controls of the Default Units dialog.
inline constexpr int IDC_UNITS_INCHES = 101;
inline constexpr int IDC_UNITS_CENTIMETRES = 102;
inline constexpr int IDC_UNITS_MILLIMETRES = 103;

// Commands of menu 1.
inline constexpr unsigned CM_PRINT = 1;
inline constexpr unsigned CM_HELPCONTENTS = 2;
inline constexpr unsigned CM_SHAREWARE = 3;
inline constexpr unsigned CM_DESIGN = 101;
inline constexpr unsigned CM_PRINTSETUP = 102;
inline constexpr unsigned CM_SAVESETTINGS = 103;
inline constexpr unsigned CM_ABOUT = 104;
inline constexpr unsigned CM_UNITS = 105;
inline constexpr unsigned CM_STAFFSTYLE = 106;
inline constexpr unsigned CM_TRUESIZE = 110;
inline constexpr unsigned CM_WHOLEPAGE = 111;
inline constexpr unsigned CM_CALIBRATESCREEN = 120;
inline constexpr unsigned CM_CALIBRATEPRINTER = 121;
inline constexpr unsigned CM_PAGETEXT = 1260;
inline constexpr unsigned CM_OPENDESIGN = 1300;
inline constexpr unsigned CM_SAVEDESIGN = 1301;
inline constexpr unsigned CM_SAVEDESIGNAS = 1302;
// The recent design files of the File menu: the first, and the nine after it in order.
inline constexpr unsigned CM_RECENTDESIGN1 = 1310;
inline constexpr unsigned kRecentDesignItems = 10;
// CM_EXIT (24310) is the framework's.

// Strings.
inline constexpr unsigned IDS_TITLE = 1000;
inline constexpr unsigned IDS_PRINTOUT_TITLE = 1001;
inline constexpr unsigned IDS_DISTANCE_FORMAT = 1002;
inline constexpr unsigned IDS_CAPTION = 1003;
inline constexpr unsigned IDS_BELOW_MARGIN = 1004;
inline constexpr unsigned IDS_BELOW_MARGIN_QUESTION = 1005;
inline constexpr unsigned IDS_BELOW_MARGIN_ADVICE = 1006;
inline constexpr unsigned IDS_SAVE_CHANGED_DESIGN = 1007;
inline constexpr unsigned IDS_SETTINGS_UNREADABLE = 1008;
inline constexpr unsigned IDS_REPLACE_UNREADABLE = 1009;
inline constexpr unsigned IDS_MARGINS_MEET = 1010;
inline constexpr unsigned IDS_SYSTEM_FORMAT = 1011;
inline constexpr unsigned IDS_BARS_FORMAT = 1012;
inline constexpr unsigned IDS_TAB_SPACING_FORMAT = 1013;
inline constexpr unsigned IDS_FILL_WITH_SYSTEMS = 1014;
inline constexpr unsigned IDS_STAVES_MEET = 1015;
inline constexpr unsigned IDS_SYSTEMS_MEET = 1016;
inline constexpr unsigned IDS_ABOUT_VERSION = 1017;
inline constexpr unsigned IDS_CALIBRATION_LENGTH = 1120;
inline constexpr unsigned IDS_MEASUREMENT_REFUSED = 1121;
inline constexpr unsigned IDS_PRINTER_MEASURED = 1122;
inline constexpr unsigned IDS_PRINTER_CORRECTION_REFUSED = 1123;
inline constexpr unsigned IDS_COLOUR_FORMAT = 1220;
inline constexpr unsigned IDS_GROUPS_JOIN = 1300;
// Clefs.
inline constexpr unsigned IDS_CLEF_ON_TABLATURE = 1200;
inline constexpr unsigned IDS_CLEF_FEW_LINES = 1201;
inline constexpr unsigned IDS_MUSIC_FONT_MISSING = 1202;
inline constexpr unsigned IDS_MUSIC_FONT_MISSING_NOTE = 1203;
// The page texts' (1260 to 1299).
inline constexpr unsigned IDS_TITLE_CONTROL = 1260;
inline constexpr unsigned IDS_FOOTER_CONTROL = 1261;
inline constexpr unsigned IDS_TITLE_TOO_WIDE = 1262;
inline constexpr unsigned IDS_FOOTER_TOO_WIDE = 1263;
inline constexpr unsigned IDS_LYRIC_DISTANCE_RANGE = 1264;
inline constexpr unsigned IDS_LYRICS_MEET = 1265;
inline constexpr unsigned IDS_TEXT_FONT_MISSING = 1266;
inline constexpr unsigned IDS_NAME_LABEL = 1267;
inline constexpr unsigned IDS_DATE_LABEL = 1268;
inline constexpr unsigned IDS_VALIDATOR_ERROR = 32520;
inline constexpr unsigned IDS_VALIDATOR_SYNTAX = 32521;
inline constexpr unsigned IDS_VALIDATOR_RANGE = 32522;
inline constexpr unsigned IDS_VALIDATOR_INVALID_CHAR = 32523;
