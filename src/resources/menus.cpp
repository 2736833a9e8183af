// Menu 1: four pop-ups; every command stays available at all times. Open design, Save design
// as, Print, Save manuscript settings, Exit, Contents and True size carry the usual keys. The
// recent design files' items have their texts from the main window, and show only when filled.
#include <array>

#include "platform/core/types.h"
#include "resources/ids.h"
#include "resources/resource_tables.h"
#include "resources/resources.h"

namespace korvel_resources {
namespace {

constexpr std::array<MenuItemTemplate, 19> kFile{{
    {"&Open design…", CM_OPENDESIGN, false, MenuKey::Open},
    {"Save &design", CM_SAVEDESIGN},
    {"Save design &as…", CM_SAVEDESIGNAS, false, MenuKey::SaveAs},
    {"", 0, true},
    {"&Print", CM_PRINT, false, MenuKey::Print},
    {"P&rint Setup", CM_PRINTSETUP},
    {"", 0, true},
    {"", CM_RECENTDESIGN1},
    {"", CM_RECENTDESIGN1 + 1},
    {"", CM_RECENTDESIGN1 + 2},
    {"", CM_RECENTDESIGN1 + 3},
    {"", CM_RECENTDESIGN1 + 4},
    {"", CM_RECENTDESIGN1 + 5},
    {"", CM_RECENTDESIGN1 + 6},
    {"", CM_RECENTDESIGN1 + 7},
    {"", CM_RECENTDESIGN1 + 8},
    {"", CM_RECENTDESIGN1 + 9},
    {"", 0, true},
    {"E&xit", CM_EXIT, false, MenuKey::Quit},
}};
static_assert(kRecentDesignItems == 10, "the File menu has an item for each recent design");

constexpr std::array<MenuItemTemplate, 9> kSettings{{
    {"&Manuscript Design", CM_DESIGN},
    {"S&taff Style", CM_STAFFSTYLE},
    {"Pa&ge Text…", CM_PAGETEXT},
    {"&Save manuscript settings", CM_SAVESETTINGS, false, MenuKey::Save},
    {"", 0, true},
    {"P&rint Setup", CM_PRINTSETUP},
    {"&Units", CM_UNITS},
    {"&Calibrate screen…", CM_CALIBRATESCREEN},
    {"Calibrate &printer…", CM_CALIBRATEPRINTER},
}};

constexpr std::array<MenuItemTemplate, 2> kView{{
    {"&True size", CM_TRUESIZE, false, MenuKey::ActualSize},
    {"&Whole page", CM_WHOLEPAGE},
}};

constexpr std::array<MenuItemTemplate, 4> kHelp{{
    {"&Contents", CM_HELPCONTENTS, false, MenuKey::HelpContents},
    {"&Shareware info", CM_SHAREWARE},
    {"", 0, true},
    {"&About", CM_ABOUT},
}};

constexpr std::array<PopupTemplate, 4> kPopups{{
    {"&File", kFile},
    {"&Settings", kSettings},
    {"&View", kView},
    {"&Help", kHelp},
}};

}  // namespace

extern const std::array<MenuTemplate, 1> kMenus{{{MENU_MAIN, kPopups}}};

}  // namespace korvel_resources
