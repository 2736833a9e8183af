// Printers of the platform: the standard papers, where a printer's pages go.
#include "qt_printers_p.h"

#include <QCoreApplication>
#include <QSizeF>
#include <string>

#include "platform/cups/cups_client.h"
#include "platform/draw/device_pages.h"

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
