// Typing and clicking in a dialog built from a template, as a user would: controls are found by
// their template id.
#pragma once

#include <QString>
#include <functional>
#include <vector>

class QAbstractButton;
class QDialog;
class QLineEdit;
class QWidget;
class TDialog;

QLineEdit* EditControl(QWidget& dialog, int id);
QAbstractButton* ButtonControl(QWidget& dialog, int id);
// Waits until `dialog` is the active window and one of its controls has the focus, as the user
// finds it; false if that never happens (see kEventWait).
bool WaitUntilReady(QWidget& dialog);
// Lets the posted work of a focus change (the focus taken back, a message) run.
void Settle();
// Clicks into the box and types `text` over what it holds.
void Retype(QWidget& dialog, int id, const QString& text);
// Clicks the button and lets what it started run.
void Click(QWidget& dialog, int id);
// Runs `dialog` modally with `steps` acted inside it once it is the active window; a dialog still
// open afterwards (the steps failed early, or left it open on purpose) is cancelled. Returns
// Execute's answer.
int ExecuteWith(TDialog& dialog, const std::function<void(QDialog&)>& steps);

// A way to leave a dialog without OK, named for a failed test's output.
struct DialogEnding {
    const char* name;
    std::function<void(QDialog&)> end;
};
// Every such way: its Cancel button, Escape, and the window closed.
const std::vector<DialogEnding>& EndingsWithoutOk();
