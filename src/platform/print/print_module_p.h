// The print module as the printer calls it: the system's Print dialog and the questions about a
// print queue that only Qt's printing answers. The module (korvel-print.so) is the only code
// linked to Qt PrintSupport, loaded at the first Print dialog or device of a queue, never at
// start.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "print_device_p.h"

class QWidget;

// What the program checks before the Print dialog may close with OK, asked by the dialog: each
// says why not itself (a message box over `dialog`) and gives false to keep the dialog open.
struct PrintDialogChecks {
    // Whether the pages may go to the file `path`.
    std::function<bool(QWidget* dialog, const std::string& path)> fileAccepted;
    // Whether the print server answers for `queue`, where `title` is to be printed.
    std::function<bool(QWidget* dialog, const std::string& queue, const std::string& title)>
        queueAnswers;
};

// The module's one entry point, `kPrintModuleEntry`, returns its table.
inline constexpr int kPrintModuleInterface = 1;
inline constexpr char kPrintModuleEntry[] = "KorvelPrintModule";

struct PrintModuleTable {
    int interfaceVersion;
    // `queue` as the print system sets a printer of it up (its sides and colour), on the paper,
    // orientation and document of `settings`: the system's default printer now when the queue
    // has gone, the file printer when there is none.
    PrintDevice (*queueDevice)(const QString& queue, const PrintDevice& settings);
    // Runs the Print dialog on a printer like `current` (the file printer chosen when `toFile`);
    // on OK true with the printer chosen in `chosen`, its copies and collation, and the paper it
    // prints on: the one shown in the dialog's printer properties when the user opened them,
    // else that of `current`. False on Cancel.
    bool (*runPrintDialog)(QWidget* parent, const PrintDevice& current, bool toFile,
                           const PrintDialogChecks& checks, PrintDevice& chosen);
};

// The module's table, loaded at the first call from the first place it lies (beside the
// program, then the installed path); nothing when no module can be loaded, and `why` then says
// why.
const PrintModuleTable* LoadPrintModule(std::string& why);

// For tests: the module is looked for at `path` alone from the next call on; an empty path goes
// back to the usual places.
void UsePrintModuleAt(const std::string& path);
