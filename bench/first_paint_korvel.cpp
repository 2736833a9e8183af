// Korvel as a whole process up to its first painted preview: the program's own start-up, then
// exit. Timed from outside by startup_process_bench.
#include <QApplication>
#include <QWidget>

#include "app/application.h"
#include "first_paint_quits.h"
#include "platform/ui/frame_window.h"
#include "resources/korvel_identity.h"
#include "resources/program_paths.h"

int main(int argc, char** argv) {
    SetProgramIdentity(KorvelIdentity("korvel"));
    QApplication qt(argc, argv);
    SetProgramPaths(QCoreApplication::applicationFilePath().toStdString());
    KorvelApp app;
    app.InitInstance();
    FirstPaintQuits quit;
    app.GetMainWindow()->GetClientWindow()->Widget()->installEventFilter(&quit);
    return QApplication::exec();
}
