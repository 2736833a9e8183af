// Message boxes, through a handler that tests may replace.
#pragma once

#include <functional>
#include <string>

#include "platform/core/types.h"

struct MessageBoxCall {
    HWND owner = nullptr;
    std::string text;
    std::string caption;
    unsigned style = 0;
};

// Shows a message box owned by `owner` (none when null) and returns the button pressed.
int MessageBox(HWND owner, const std::string& text, const std::string& caption, unsigned style);

using MessageBoxHandler = std::function<int(const MessageBoxCall&)>;
// Replaces the real message box (for tests); returns the previous handler. An empty handler
// restores the real one.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
