// WindowHelp over WinHelp with the help file beside the program.
#include "resources/window_help.h"

#include "platform/help/help.h"
#include "resources/program_paths.h"

void WindowHelp::ShowContents(HWND window) {
    WinHelp(window, HelpFilePath, HELP_CONTENTS, 0);
    HelpUsed = 1;
}

void WindowHelp::ShowKeyword(HWND window, const char* keyword) {
    WinHelp(window, HelpFilePath, HELP_KEY, reinterpret_cast<unsigned long>(keyword));
    HelpUsed = 1;
}

void WindowHelp::QuitIfUsed(HWND window) const {
    if (HelpUsed == 1) {
        WinHelp(window, HelpFilePath, HELP_QUIT, 0);
    }
}
