// A one-time watch on a widget's first paint event.
#include "first_paint_p.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace {

// Lives as the widget's child until its first paint, then hands the action to the message loop:
// a zero timer started during the paint runs once the whole frame is painted and flushed.
class FirstPaintWatch : public QObject {
  public:
    FirstPaintWatch(QWidget& widget, std::function<void()> action)
        : QObject(&widget), Action(std::move(action)) {
        widget.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && Action) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, std::exchange(Action, {}));
            deleteLater();
        }
        return false;
    }

  private:
    std::function<void()> Action;
};

}  // namespace

void WhenFirstPainted(QWidget& widget, std::function<void()> action) {
    new FirstPaintWatch(widget, std::move(action));
}
