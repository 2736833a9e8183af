// The shapes of the program's resources: menus, dialog templates, strings and icons as plain data.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The keys a menu item may carry, each as the platform's usual combination for it (Ctrl+P,
// Ctrl+S, Ctrl+O, Ctrl+Shift+S, Ctrl+Q and F1 on Linux); ActualSize is Ctrl+0. The key works
// with the menu closed.
enum class MenuKey { None, Print, Save, Quit, HelpContents, ActualSize, Open, SaveAs };

struct MenuItemTemplate {
    std::string_view text;  // with '&' before the mnemonic; empty for a separator
    unsigned id = 0;
    bool separator = false;
    MenuKey key = MenuKey::None;
};

struct PopupTemplate {
    std::string_view text;
    std::span<const MenuItemTemplate> items;
};

struct MenuTemplate {
    int id = 0;
    std::span<const PopupTemplate> popups;
};

enum class ControlKind {
    Edit,
    PushButton,
    DefPushButton,
    AutoRadioButton,
    LeftText,
    RightText,
    CentredText,
    Icon,
    BlackFrame,
    ComboBox,  // a drop-down list to choose one entry from
    Drawing,   // an area its control object paints, at the screen's true resolution
};

// One control of a dialog template; position and size in dialog units.
struct ControlTemplate {
    ControlKind kind = ControlKind::LeftText;
    int id = -1;
    std::string_view text;  // for an icon, the icon resource number as text
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    std::uint32_t style = 0;  // besides WS_CHILD
    bool visible = true;
};

struct DialogTemplate {
    int id = 0;
    std::string_view caption;
    std::string_view fontName;  // empty: the system font
    int pointSize = 0;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    std::uint32_t style = 0;
    std::span<const ControlTemplate> controls;
};

struct StringEntry {
    unsigned id = 0;
    std::string_view text;
};

struct IconEntry {
    int id = 0;
    std::string_view svg;  // the picture itself, as SVG text
};

// Everything a module offers to the framework.
struct ResourceSet {
    std::span<const MenuTemplate> menus;
    std::span<const DialogTemplate> dialogs;
    std::span<const StringEntry> strings;
    std::span<const IconEntry> icons;
};
