// Counts the paint events a widget receives.
#pragma once

#include <QEvent>
#include <QObject>

class PaintCounter : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++Paints;
        }
        return false;
    }
    int Paints = 0;
};
