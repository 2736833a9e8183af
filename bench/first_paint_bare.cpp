// A bare Qt program up to its first paint: a main window with a menu, a caption and ten lines,
// then exit. The yardstick of startup_process_bench.
#include <QApplication>

#include "first_paint_quits.h"

#include "bare_window.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QMainWindow window;
    FirstPaintQuits quit;
    FurnishBareWindow(window)->installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
