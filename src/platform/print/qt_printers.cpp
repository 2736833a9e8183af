// Printers of the platform: one made like another, the standard papers, where a printer's pages
// go.
#include "qt_printers_p.h"

#include <QCoreApplication>
#include <QPrinterInfo>
#include <QSizeF>
#include <string>

#include "platform/cups/cups_client.h"
#include "platform/draw/device_pages.h"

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
    // The screens of tablets and e-paper notebooks, for a PDF file to write on them; matched
    // exactly, so that none is taken for a standard paper of nearly its size.
    for (const DevicePage& device : DevicePages()) {
        const QSizeF millimetres(DevicePageWidth(device) / 1000.0,
                                 DevicePageHeight(device) / 1000.0);
        papers.append(QPageSize(millimetres, QPageSize::Millimeter, QString::fromUtf8(device.name),
                                QPageSize::ExactMatch));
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
