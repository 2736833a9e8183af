// The first Print dialog as whole processes: Korvel started up to its first painted preview and
// then asked to print (Ctrl+P) up to the Print dialog's first paint, against the same start-up
// alone, in interleaved rounds, on a private print server with one queue, the default one. The
// difference of their medians is what the user waits for the first Print dialog; printed with
// both medians and the peak memory of each.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "bounded_process.h"
#include "first_use_rounds.h"
#include "support/cups_server.h"

int main(int argc, char** argv) {
    BlockChildSignal();
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    UseOwnHome(home);
    CupsServer cups;
    if (!cups.Start()) {
        std::fprintf(stderr, "the private print server did not start: %s\n", cups.Error().c_str());
        return 1;
    }
    return MeasureFirstUse({"first_print_korvel",
                            "first Print dialog (Ctrl+P to the dialog's first paint)", "printing"});
}
