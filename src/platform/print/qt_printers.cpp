// Printers of the platform: one made like another, the standard papers, where a printer's pages
// go.
#include "qt_printers_p.h"

#include <QCoreApplication>
#include <QPrinterInfo>
#include <string>

#include "platform/cups/cups_client.h"

std::unique_ptr<QPrinter> MakePrinterLike(const QPrinter& model, const QString& printerName) {
    std::unique_ptr<QPrinter> printer;
    if (printerName.isEmpty()) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        if (model.outputFormat() == QPrinter::PdfFormat) {
            printer->setOutputFileName(model.outputFileName());
        }
    } else {
        printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(printerName),
                                             QPrinter::HighResolution);
    }
    printer->setFullPage(true);
    printer->setPageSize(model.pageLayout().pageSize());
    printer->setPageOrientation(model.pageLayout().orientation());
    printer->setDocName(model.docName());
    printer->setCopyCount(model.copyCount());
    printer->setCollateCopies(model.collateCopies());
    printer->setColorMode(model.colorMode());
    printer->setDuplex(model.duplex());
    return printer;
}

QList<QPageSize> StandardPapers() {
    QList<QPageSize> papers;
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        if (id != QPageSize::Custom) {
            papers.append(QPageSize(static_cast<QPageSize::PageSizeId>(id)));
        }
    }
    return papers;
}

QString WhereOf(const QString& printerName) {
    if (printerName.isEmpty()) {
        return QCoreApplication::translate("PrintSetupDialog", "Local file");
    }
    std::string address;
    CupsSession().DeviceUri(printerName.toStdString(), address);
    return QString::fromStdString(address);
}
