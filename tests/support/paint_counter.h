// Counts the paint events a widget receives, and waits until the repaints asked for are done.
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

// Processes events until every repaint asked for before this call has been done, so that a
// paint that did not come will not come later. False when the events never got through.
bool RunRequestedPaints();
