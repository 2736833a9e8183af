// Korvel as a whole process up to the first paint of its help window: start-up to the first
// painted preview, then F1, then exit once the help window has painted. Timed from outside by
// first_help_bench against the same start-up without the help.
#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include "app/application.h"
#include "platform/ui/frame_window.h"
#include "resources/korvel_identity.h"
#include "resources/program_paths.h"

namespace {

// At the preview's first paint asks for help as the user does; at the help window's first paint
// ends the event loop.
class HelpAtFirstPaint : public QObject {
  public:
    HelpAtFirstPaint(QWidget& preview, QWidget& frame) : Preview(preview), Frame(frame) {}

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Paint || !object->isWidgetType()) {
            return false;
        }
        QWidget* painted = static_cast<QWidget*>(object)->window();
        if (object == &Preview && !Asked) {
            Asked = true;
            QMetaObject::invokeMethod(
                &Frame, [this] { QTest::keyClick(&Frame, Qt::Key_F1); }, Qt::QueuedConnection);
        } else if (painted->objectName() == QLatin1String("helpWindow")) {
            QCoreApplication::exit(0);
        }
        return false;
    }

  private:
    QWidget& Preview;
    QWidget& Frame;
    bool Asked = false;
};

}  // namespace

int main(int argc, char** argv) {
    SetProgramIdentity(KorvelIdentity("korvel"));
    QApplication qt(argc, argv);
    // The program's folder as the build lays it out, where its help collection lies.
    SetProgramPaths(KORVEL_PROGRAM);
    KorvelApp app;
    app.InitInstance();
    HelpAtFirstPaint help(*app.GetMainWindow()->GetClientWindow()->Widget(),
                          *app.GetMainWindow()->Widget());
    qt.installEventFilter(&help);
    return QApplication::exec();
}
