// Ends the process's event loop at the first paint of the widget it watches, so a start-up is
// timed from exec to the first painted preview.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

class FirstPaintQuits : public QObject {
  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QCoreApplication::exit(0);
        }
        return false;
    }
};
