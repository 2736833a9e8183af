// How a validator's message is shown in a program with windows.
#pragma once

#include <string>

// Shows a validator's message, captioned with the application's name and with the exclamation
// icon: owned by the main window's last active pop-up when that is one of the program's windows,
// else task-modal without an owner.
void ShowValidatorMessage(const std::string& text);
