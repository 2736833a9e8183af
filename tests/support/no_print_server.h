// A print server that is not there: nothing listens on port 9 of this machine, so the print
// system refuses at once and the only printer is the PDF file.
#pragma once

#include <QByteArray>
#include <QtGlobal>

inline constexpr char kNoPrintServer[] = "127.0.0.1:9";

// A test program that includes this header asks that server from its start, before any test
// asks for printers; a test that starts a print server of its own points CUPS_SERVER there.
[[maybe_unused]] inline const bool kNoPrintServerAsked = [] {
    qputenv("CUPS_SERVER", kNoPrintServer);
    return true;
}();
