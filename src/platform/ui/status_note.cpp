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

}  // namespace

void ShowStatusNote(TWindow& window, const std::string& text) {
    if (QMainWindow* frame = FrameOf(window)) {
        frame->statusBar()->showMessage(QString::fromStdString(text));
    }
}

void ShowStatusField(TWindow& window, const std::string& text) {
    QMainWindow* frame = FrameOf(window);
    if (frame == nullptr) {
        return;
    }
    const QString name = QStringLiteral("statusField");
    auto* field = frame->findChild<QLabel*>(name);
    if (field == nullptr) {
        if (text.empty()) {
            return;  // no status line is made only to be empty
        }
        field = new QLabel;
        field->setObjectName(name);
        frame->statusBar()->addPermanentWidget(field);
        frame->statusBar()->show();
    }
    field->setText(QString::fromStdString(text));
    field->setVisible(!text.empty());
}
