// Korvel as a whole process up to the first paint of a window it opens on demand: start-up to the
// first painted preview, then the key the user presses, then exit once that window has painted.
// Timed from outside (first_use_rounds.h) against the same start-up alone.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <functional>

#include "app/application.h"
#include "platform/ui/frame_window.h"
#include "resources/korvel_identity.h"
#include "resources/program_paths.h"

// What is asked for: the key and its modifiers, and how its window is known once it paints.
struct FirstUseKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::function<bool(const QWidget& window)> isUsesWindow;
};

// At the preview's first paint presses the key as the user does; at the use's window's first
// paint closes it and ends the event loops.
class UseAtFirstPaint : public QObject {
  public:
    UseAtFirstPaint(QWidget& preview, QWidget& frame, FirstUseKey use)
        : Preview(preview), Frame(frame), Use(std::move(use)) {}

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Paint || !object->isWidgetType()) {
            return false;
        }
        QWidget* painted = static_cast<QWidget*>(object)->window();
        if (object == &Preview && !Asked) {
            Asked = true;
            QMetaObject::invokeMethod(
                &Frame, [this] { QTest::keyClick(&Frame, Use.key, Use.modifiers); },
                Qt::QueuedConnection);
        } else if (Asked && !Shown && Use.isUsesWindow(*painted)) {
            Shown = true;
            QMetaObject::invokeMethod(
                painted, [painted] { painted->close(); }, Qt::QueuedConnection);
            QCoreApplication::exit(0);
        }
        return false;
    }

  private:
    QWidget& Preview;
    QWidget& Frame;
    FirstUseKey Use;
    bool Asked = false;
    bool Shown = false;
};

// The program from the build's folder (`program`), where its modules and help lie beside it,
// run up to the first paint of the window `use` opens.
inline int RunToFirstUse(int argc, char** argv, const char* program, FirstUseKey use) {
    SetProgramIdentity(KorvelIdentity("korvel"));
    QApplication qt(argc, argv);
    SetProgramPaths(program);
    KorvelApp app;
    app.InitInstance();
    UseAtFirstPaint watch(*app.GetMainWindow()->GetClientWindow()->Widget(),
                          *app.GetMainWindow()->Widget(), std::move(use));
    qt.installEventFilter(&watch);
    return QApplication::exec();
}
