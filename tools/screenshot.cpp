// Makes docs/main-window.png: the real main window, drawn on the offscreen platform.
#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

#include "app/application.h"
#include "platform/ui/frame_window.h"
#include "resources/korvel_identity.h"
#include "resources/program_paths.h"

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: korvel_screenshot OUTPUT.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    SetProgramIdentity(KorvelIdentity("korvel"));
    // A program folder of its own, so the picture shows the default design.
    QTemporaryDir programFolder;
    qputenv("XDG_CONFIG_HOME", (programFolder.path() + "/config").toUtf8());
    SetProgramPaths((programFolder.path() + "/korvel").toStdString());
    KorvelApp app;
    if (!app.InitInstance()) {
        return 1;
    }
    QWidget* frame = app.GetMainWindow()->Widget();
    frame->resize(820, 640);
    QApplication::processEvents();
    return frame->grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
