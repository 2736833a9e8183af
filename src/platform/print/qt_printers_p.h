// Inside the platform: the printer's paper and where its pages go, the Print and Print Setup
// dialogs.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/draw/page_layouts_p.h"
#include "print_device_p.h"

class QWidget;
struct PaperSizeText;

// The name of the printer that writes PDF files.
inline constexpr char kPdfFilePrinter[] = QT_TRANSLATE_NOOP("PrintSetupDialog", "PDF file");

// What the user chose in Print Setup.
struct PrinterChoice {
    QString printerName;  // empty: the PDF file printer
    QPageSize paper;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

// A paper of exactly `width` by `height` micrometres, never taken for a standard paper of nearly
// its size.
QPageSize ExactPaper(std::int32_t width, std::int32_t height, const QString& name = QString());

// Every standard paper, then the device pages: the papers of the PDF file printer and of a
// printer that names none.
QList<QPageSize> StandardPapers();

// Where the pages of `printerName` go: its device address, asked within the print server's
// bound; for the PDF file printer, "Local file".
QString WhereOf(const QString& printerName);

// Runs the Print Setup dialog starting on `current`, a custom size read and shown by `text`; the
// choice on OK, nothing on Cancel. A line says when the queue chosen is one that `corrected` says
// has a correction.
std::optional<PrinterChoice> RunPrintSetupDialog(
    QWidget* parent, const PrinterChoice& current, const PaperSizeText& text,
    const std::function<bool(const std::string& queue)>& corrected);

// Runs the system's Print dialog on a printer like `current` (the file printer chosen when it
// prints to a file): on OK the printer chosen, with its copies and collation and the paper it
// prints on: the one shown in the dialog's printer properties when the user opened them, else
// that of `current`. Nothing on Cancel; nothing with the reason in `problem` when the print
// module, which holds the dialog, cannot be loaded.
std::optional<PrintDevice> RunPrintDialog(QWidget* parent, const PrintDevice& current,
                                          std::string& problem);
