// Inside the print module: the program's printer record as Qt's printer and back, and the
// system's Print dialog on it.
#pragma once

#include <QPrinter>
#include <memory>

#include "platform/print/print_module_p.h"

// A Qt printer for `queue` (the PDF file printer when empty) with every setting of `settings`,
// drawing on the whole sheet.
std::unique_ptr<QPrinter> QtPrinterOf(const PrintDevice& settings, const QString& queue);

// The record of `printer`: its queue, paper, orientation, file, document, copies, collation,
// sides and colour.
PrintDevice DeviceOf(const QPrinter& printer);

// The Print dialog of the module's table (see PrintModuleTable::runPrintDialog).
bool RunQtPrintDialog(QWidget* parent, const PrintDevice& current, bool toFile,
                      const PrintDialogChecks& checks, PrintDevice& chosen);
