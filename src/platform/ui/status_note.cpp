// ShowStatusNote and ShowStatusField on the status bar of the QMainWindow a window stands in.
#include "status_note.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "window.h"

namespace {

QMainWindow* FrameOf(TWindow& window) {
    QWidget* widget = window.Widget();
    return widget != nullptr ? qobject_cast<QMainWindow*>(widget->window()) : nullptr;
}

// Shows `text` in the status line's label of `name`, made the first time a text comes: the
// note on the left, stretching, or the field on the right. A label, not the status line's
// passing message, so that the menus' empty tips, shown as the pointer crosses them, do not wipe
// it.
void ShowInStatusLabel(TWindow& window, const QString& name, bool permanent,
                       const std::string& text) {
    QMainWindow* frame = FrameOf(window);
    if (frame == nullptr) {
        return;
    }
    auto* label = frame->findChild<QLabel*>(name);
    if (label == nullptr) {
        if (text.empty()) {
            return;  // no status line is made only to be empty
        }
        label = new QLabel;
        label->setObjectName(name);
        if (permanent) {
            frame->statusBar()->addPermanentWidget(label);
        } else {
            frame->statusBar()->addWidget(label, 1);
        }
        frame->statusBar()->show();
    }
    label->setText(QString::fromStdString(text));
    label->setVisible(!text.empty());
}

}  // namespace

void ShowStatusNote(TWindow& window, const std::string& text) {
    ShowInStatusLabel(window, QStringLiteral("statusNote"), false, text);
}

void ShowStatusField(TWindow& window, const std::string& text) {
    ShowInStatusLabel(window, QStringLiteral("statusField"), true, text);
}
