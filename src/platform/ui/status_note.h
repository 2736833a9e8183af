// A short note in the status line of a window's frame: seen without stopping the user.
#pragma once

#include <string>

class TWindow;

// Shows `text` in the status line of the frame that holds `window`, until another note replaces
// it; nothing when the window stands in no frame.
void ShowStatusNote(TWindow& window, const std::string& text);
// Shows `text` in a lasting field at the right of the same status line, beside the notes; an
// empty text hides the field.
void ShowStatusField(TWindow& window, const std::string& text);
