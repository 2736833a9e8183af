// The help a window opens: it remembers that it did, so that closing the window closes help
// only when this window opened it. Every call passes the program's help file.
#pragma once

#include <cstdint>

#include "platform/core/types.h"

class WindowHelp {
  public:
    void ShowContents(HWND window);
    void ShowKeyword(HWND window, const char* keyword);
    // HELP_QUIT when help was shown from this window, nothing otherwise.
    void QuitIfUsed(HWND window) const;

    bool Used() const { return HelpUsed != 0; }

  private:
    // Set whatever the help engine answered.
    std::int16_t HelpUsed = 0;
};
