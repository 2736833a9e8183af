// Drives modal dialogs: acts on the next modal window once it is shown.
#pragma once

#include <functional>

#include "support/event_waits.h"

class QWidget;

// Runs `action` with the next modal widget (dialog or message box) shown after this call, from
// inside its modal loop. Several calls queue up, one for each dialog in turn.
void WhenModalShown(std::function<void(QWidget*)> action);
// Gives up any queued actions (a test that ended early).
void ClearModalActions();
// Processes events until `done` is true or `milliseconds` pass (a guard against a hang, not a
// limit the program must keep); returns `done()`.
bool WaitFor(const std::function<bool()>& done, int milliseconds = kEventWait);
