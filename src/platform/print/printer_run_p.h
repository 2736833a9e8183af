// TPrinter::Run, what one print run shares between its jobs: the "Printing" dialog, the windows'
// turns, the Cancel flag and the print-system session it calls off.
#pragma once

#include <atomic>
#include <utility>

#include "platform/cups/cups_client.h"
#include "print_server_wait_p.h"
#include "printer.h"
#include "printing_dialog_p.h"
#include "run_windows_p.h"

struct TPrinter::Run {
    explicit Run(TPrintingDialog& shown) : dialog(shown) {}

    TPrintingDialog& dialog;
    EventPacer events;
    std::atomic<bool> cancel{false};
    CupsSession cups{&cancel};
    bool printingBegun = false;

    void LetWindowsWork() { events.Pump(); }

    template <class Work>
    void OffWindowThread(Work&& work) {
        ::OffWindowThread(std::forward<Work>(work), cancel, [this] { return dialog.Cancelled(); });
    }
};
