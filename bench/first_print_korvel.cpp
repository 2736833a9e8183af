// Korvel as a whole process up to the first paint of its Print dialog: start-up to the first
// painted preview, then Print (Ctrl+P), then exit once the Print dialog has painted. Timed from
// outside by first_print_bench against the same start-up without printing.
#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include "app/application.h"
#include "platform/ui/frame_window.h"
#include "resources/korvel_identity.h"
#include "resources/program_paths.h"

namespace {

// At the preview's first paint asks to print as the user does; at the Print dialog's first
// paint closes it and ends the event loops.
class PrintAtFirstPaint : public QObject {
  public:
    PrintAtFirstPaint(QWidget& preview, QWidget& frame) : Preview(preview), Frame(frame) {}

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Paint || !object->isWidgetType()) {
            return false;
        }
        QWidget* painted = static_cast<QWidget*>(object)->window();
        if (object == &Preview && !Asked) {
            Asked = true;
            QMetaObject::invokeMethod(
                &Frame, [this] { QTest::keyClick(&Frame, Qt::Key_P, Qt::ControlModifier); },
                Qt::QueuedConnection);
        } else if (painted->inherits("QPrintDialog") && !Shown) {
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
    bool Asked = false;
    bool Shown = false;
};

}  // namespace

int main(int argc, char** argv) {
    SetProgramIdentity(KorvelIdentity("korvel"));
    QApplication qt(argc, argv);
    // The program's folder as the build lays it out, where its modules lie beside it.
    SetProgramPaths(KORVEL_PROGRAM);
    KorvelApp app;
    app.InitInstance();
    PrintAtFirstPaint print(*app.GetMainWindow()->GetClientWindow()->Widget(),
                            *app.GetMainWindow()->Widget());
    qt.installEventFilter(&print);
    return QApplication::exec();
}
