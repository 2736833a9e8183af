// The first help request as whole processes: Korvel started up to its first painted preview and
// then asked for help (F1) up to the help window's first paint, against the same start-up alone,
// in interleaved rounds. The difference of their medians is what the user waits for the first
// help; printed with both medians and the peak memory of each.
#include <QCoreApplication>
#include <QTemporaryDir>

#include "bounded_process.h"
#include "first_use_rounds.h"

int main(int argc, char** argv) {
    BlockChildSignal();
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    UseOwnHome(home);
    return MeasureFirstUse(
        {"first_help_korvel", "first help (F1 to the help window's first paint)", "help"});
}
