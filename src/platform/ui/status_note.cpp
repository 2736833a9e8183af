// ShowStatusNote on the status bar of the QMainWindow a window stands in.
#include "status_note.h"

#include <QMainWindow>
#include <QStatusBar>

#include "window.h"

void ShowStatusNote(TWindow& window, const std::string& text) {
    QWidget* widget = window.Widget();
    auto* frame = widget != nullptr ? qobject_cast<QMainWindow*>(widget->window()) : nullptr;
    if (frame != nullptr) {
        frame->statusBar()->showMessage(QString::fromStdString(text));
    }
}
