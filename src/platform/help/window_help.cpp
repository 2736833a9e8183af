// WindowHelp over WinHelp.
#include "window_help.h"

#include "help.h"

void WindowHelp::ShowContents(HWND window) {
    WinHelp(window, HelpFile, HELP_CONTENTS, 0);
    HelpUsed = 1;
}

void WindowHelp::ShowKeyword(HWND window, const char* keyword) {
    WinHelp(window, HelpFile, HELP_KEY, reinterpret_cast<unsigned long>(keyword));
    HelpUsed = 1;
}

void WindowHelp::QuitIfUsed(HWND window) const {
    if (HelpUsed == 1) {
        WinHelp(window, HelpFile, HELP_QUIT, 0);
    }
}
