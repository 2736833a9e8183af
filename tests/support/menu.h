// Chooses menu items of a frame's menu bar as a user would.
#pragma once

class QWidget;

// Triggers the item of `frame`'s menu bar (a main window) whose command is `id`; false when the
// menu has none.
bool TriggerMenuItem(QWidget* frame, unsigned id);
