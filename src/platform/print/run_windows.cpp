// The windows during a print run: paced turns, and the main window held without input.
#include "run_windows_p.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

#include "platform/ui/window.h"
#include "printing_dialog_p.h"

namespace {

constexpr qint64 kTurnInterval = 15;  // milliseconds

QWidget* TopWindowOf(TWindow* window) {
    return window != nullptr && window->Widget() != nullptr ? window->Widget()->window() : nullptr;
}

}  // namespace

EventPacer::EventPacer() {
    Clock.start();
}

void EventPacer::Pump() {
    if (Clock.hasExpired(kTurnInterval)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        Clock.restart();
    }
}

DisabledWidget::DisabledWidget(QWidget* widget) : Widget(widget) {
    if (Widget != nullptr) {
        Widget->setEnabled(false);
    }
}

DisabledWidget::~DisabledWidget() {
    if (Widget != nullptr) {
        Widget->setEnabled(true);
    }
}

DisabledWindow::DisabledWindow(TWindow* parent, TPrintingDialog* dialog)
    : Window(TopWindowOf(parent)) {
    if (dialog != nullptr && dialog->Widget() != nullptr) {
        dialog->Widget()->setEnabled(true);
    }
}

QWidget* MenuOf(TWindow* parent) {
    auto* frame = qobject_cast<QMainWindow*>(TopWindowOf(parent));
    return frame != nullptr ? frame->menuBar() : nullptr;
}
