// Inside the platform: the widget of each kind of template control, built by code of its own.
#pragma once

#include <QString>
#include <functional>

class DialogRadioGroup;
class QLabel;
class QWidget;
struct ControlTemplate;

// What building the controls of one dialog shares from one control to the next.
struct ControlBuild {
    QWidget* dialog = nullptr;
    // Where a push button's click goes, with the button's id.
    std::function<void(unsigned id)> command;
    // The exclusive group of the run of radio buttons being built; a control with WS_GROUP
    // starts a new run.
    DialogRadioGroup* radioGroup = nullptr;
    // A text with a mnemonic waiting for the next control that takes the focus, whose label it
    // is: its mnemonic moves the focus there.
    QLabel* pendingLabel = nullptr;
};

struct BuiltControl {
    QWidget* widget = nullptr;
    // Whether it can take the focus, and so has a place in the tab order.
    bool focusable = false;
};

// The control's widget, a child of `build.dialog`, named by its id; its place, visibility,
// enabled state and focus are the dialog's to set.
BuiltControl BuildControl(const ControlTemplate& control, ControlBuild& build);

// The object name of the widget of control `id`, by which the dialog finds it.
QString ControlObjectName(int id);
