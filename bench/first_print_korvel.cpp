// Korvel as a whole process up to the first paint of its Print dialog: start-up to the first
// painted preview, then Print (Ctrl+P), then exit once the Print dialog has painted. Timed from
// outside by first_print_bench against the same start-up without printing.
#include "first_use_korvel.h"

int main(int argc, char** argv) {
    return RunToFirstUse(argc, argv, KORVEL_PROGRAM,
                         {Qt::Key_P, Qt::ControlModifier,
                          [](const QWidget& window) { return window.inherits("QPrintDialog"); }});
}
