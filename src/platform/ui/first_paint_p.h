// Runs an action once a widget has first been painted, so that what can wait does not delay the
// first frame the user sees.
#pragma once

#include <functional>

class QWidget;

// Calls `action` from the message loop once `widget` has received its first paint event, after
// the frame that paint belongs to is finished; never when the widget goes before it is painted.
void WhenFirstPainted(QWidget& widget, std::function<void()> action);
