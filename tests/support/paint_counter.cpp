#include "support/paint_counter.h"

#include <QCoreApplication>
#include <QTest>
#include <climits>

#include "support/event_waits.h"

namespace {

// Notes the arrival of the one event posted to it.
class Arrival : public QObject {
  public:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) {
            return QObject::event(event);
        }
        Arrived = true;
        return true;
    }
    bool Arrived = false;
};

}  // namespace

bool RunRequestedPaints() {
    // A repaint asked for is an update request posted at low priority, and posted events of one
    // priority are delivered in order: an event posted now below every priority arrives only
    // after each repaint asked for before it.
    Arrival arrival;
    QCoreApplication::postEvent(&arrival, new QEvent(QEvent::User), INT_MIN);
    return QTest::qWaitFor([&arrival] { return arrival.Arrived; }, kEventWait);
}
