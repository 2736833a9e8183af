// Korvel as a whole process up to the first paint of its help window: start-up to the first
// painted preview, then F1, then exit once the help window has painted. Timed from outside by
// first_help_bench against the same start-up without the help.
#include "first_use_korvel.h"

int main(int argc, char** argv) {
    return RunToFirstUse(argc, argv, KORVEL_PROGRAM,
                         {Qt::Key_F1, Qt::NoModifier, [](const QWidget& window) {
                              return window.objectName() == QLatin1String("helpWindow");
                          }});
}
