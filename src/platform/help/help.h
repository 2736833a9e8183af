// The help engine: contents, keyword look-up and closing of the help window.
#pragma once

#include <functional>
#include <string>

#include "platform/core/types.h"

// `helpFile` is the classic ".hlp" path beside the program; the help collection of the same name
// (".qhc") is opened from there, or from the installed data folder, in a help window of this
// program. HELP_CONTENTS shows the topic the book marks with the identifier "contents". HELP_KEY
// takes the keyword as `data` (reinterpret_cast<unsigned long>(keyword), a C string) and shows the
// topic indexed under it, or the index filtered for it when none is. HELP_QUIT says that
// `window` is done with the help: the help window closes once no window that asked for it
// remains (one that has quit, or is gone, no longer counts), so help asked for from the menu
// stays when a dialog that also showed a topic closes. Once the user has closed the help
// window it belongs to no window, and the next quit ends it. A help file that is missing or
// cannot be read is reported in a message box owned by `window`, and the call returns false.
bool WinHelp(HWND window, const std::string& helpFile, unsigned command, unsigned long data);

// The program's settings file, where the help window keeps its place and size between runs (in
// its section "Help"); given once at start. Until then, or when empty, help keeps nothing.
void SetHelpSettingsFile(const std::string& fileName);

struct WinHelpCall {
    HWND window = nullptr;
    std::string helpFile;
    unsigned command = 0;
    std::string keyword;  // for HELP_KEY
    unsigned long data = 0;
};

using WinHelpRecorder = std::function<bool(const WinHelpCall&)>;
// Routes help calls to `recorder` instead of the help window (for tests); empty restores it.
WinHelpRecorder SetWinHelpRecorder(WinHelpRecorder recorder);
