// Handle types and the classic constants the program is written against.
#pragma once

#include <cstdint>

// A window handle names a window of this program (or another dialog of the toolkit's own).
struct HWND__;
using HWND = HWND__*;

// Dialog results and message box styles.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
inline constexpr int IDHELP = 998;

inline constexpr unsigned MB_OK = 0x0000;
inline constexpr unsigned MB_OKCANCEL = 0x0001;
inline constexpr unsigned MB_YESNOCANCEL = 0x0003;
inline constexpr unsigned MB_YESNO = 0x0004;
inline constexpr unsigned MB_ICONHAND = 0x0010;
inline constexpr unsigned MB_ICONQUESTION = 0x0020;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
inline constexpr unsigned MB_ICONASTERISK = 0x0040;
inline constexpr unsigned MB_TASKMODAL = 0x2000;
inline constexpr unsigned MB_TYPEMASK = 0x000F;
inline constexpr unsigned MB_ICONMASK = 0x00F0;

// Help engine commands.
inline constexpr unsigned HELP_CONTEXT = 0x0001;
inline constexpr unsigned HELP_QUIT = 0x0002;
inline constexpr unsigned HELP_CONTENTS = 0x0003;
inline constexpr unsigned HELP_KEY = 0x0101;

// Printer settings record fields and values.
inline constexpr std::uint32_t DM_ORIENTATION = 0x0001;
inline constexpr std::uint32_t DM_PAPERSIZE = 0x0002;
inline constexpr std::uint32_t DM_PAPERLENGTH = 0x0004;
inline constexpr std::uint32_t DM_PAPERWIDTH = 0x0008;
inline constexpr std::uint32_t DM_COPIES = 0x0100;
inline constexpr std::int16_t DMORIENT_PORTRAIT = 1;
inline constexpr std::int16_t DMORIENT_LANDSCAPE = 2;

// Device context modes.
inline constexpr int MM_TEXT = 1;
inline constexpr int MM_HIMETRIC = 3;
// MM_HIMETRIC's unit, a hundredth of a millimetre, is also the unit a page is recorded in.
inline constexpr int kHimetricPerInch = 2540;
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;
inline constexpr int PS_SOLID = 0;

// File functions.
inline constexpr unsigned OF_EXIST = 0x4000;

// Window and control styles used by the dialog templates.
inline constexpr std::uint32_t WS_POPUP = 0x80000000;
inline constexpr std::uint32_t WS_CHILD = 0x40000000;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000;
inline constexpr std::uint32_t WS_DISABLED = 0x08000000;
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000;
inline constexpr std::uint32_t WS_BORDER = 0x00800000;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000;
inline constexpr std::uint32_t WS_GROUP = 0x00020000;
inline constexpr std::uint32_t WS_TABSTOP = 0x00010000;
inline constexpr std::uint32_t DS_SETFONT = 0x0040;
inline constexpr std::uint32_t DS_MODALFRAME = 0x0080;
inline constexpr std::uint32_t ES_LOWERCASE = 0x0010;
inline constexpr std::uint32_t ES_AUTOHSCROLL = 0x0080;
inline constexpr std::uint32_t CBS_DROPDOWNLIST = 0x0003;

// Command of the framework's standard exit.
inline constexpr unsigned CM_EXIT = 24310;

// The framework's Printing dialog and its lines, named here since the platform's printing
// dialog reads them as the program's template writes them.
inline constexpr int DIALOG_PRINTING = 32599;
inline constexpr int IDC_PRINTING_TITLE = 101;
inline constexpr int IDC_PRINTING_DEVICE = 102;
inline constexpr int IDC_PRINTING_PAGE = 104;
// The line shown until the first page starts, a plain text with no id of its own.
inline constexpr int IDC_PRINTING_NOW = -1;

struct TPoint {
    int x = 0;
    int y = 0;
};

struct TRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const TRect&) const = default;
};

// How a top-level window is shown.
inline constexpr unsigned SW_SHOWNORMAL = 1;
inline constexpr unsigned SW_SHOWMAXIMIZED = 3;

// A top-level window's place: how it is shown, and its rectangle when shown normally, in
// screen pixels, without the frame the window manager draws round it (that frame differs from
// one desktop to the next; the inside is what comes back where it was).
struct WindowPlacement {
    unsigned showCmd = SW_SHOWNORMAL;
    TRect rcNormalPosition;
    bool operator==(const WindowPlacement&) const = default;
};
