// The help a window opens: it remembers that it did, so that closing the window closes help
// only when this window opened it. Every call passes the help file it was made with.
#pragma once

#include <cstdint>

#include <string>

#include "platform/core/types.h"

class WindowHelp {
  public:
    // `helpFile` is the program's help file, which lives as long as the program.
    explicit WindowHelp(const std::string& helpFile) : HelpFile(helpFile) {}

    void ShowContents(HWND window);
    void ShowKeyword(HWND window, const char* keyword);
    // HELP_QUIT when help was shown from this window, nothing otherwise.
    void QuitIfUsed(HWND window) const;

    bool Used() const { return HelpUsed != 0; }

  private:
    const std::string& HelpFile;
    // Set whatever the help engine answered.
    std::int16_t HelpUsed = 0;
};
