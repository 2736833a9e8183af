// Printers of the platform: the standard papers, where a printer's pages go.
#include "qt_printers_p.h"

#include <QCoreApplication>
#include <QSizeF>
#include <string>

#include "platform/cups/cups_client.h"
#include "platform/draw/device_pages.h"

QPageSize ExactPaper(std::int32_t width, std::int32_t height, const QString& name) {
    return QPageSize(QSizeF(width / 1000.0, height / 1000.0), QPageSize::Millimeter, name,
                     QPageSize::ExactMatch);
}

QList<QPageSize> StandardPapers() {
    QList<QPageSize> papers;
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        if (id != QPageSize::Custom) {
            papers.append(QPageSize(static_cast<QPageSize::PageSizeId>(id)));
        }
    }
    // The screens of tablets and e-paper notebooks, for a PDF file to write on them.
    for (const DevicePage& device : DevicePages()) {
        papers.append(ExactPaper(DevicePageWidth(device), DevicePageHeight(device),
                                 QString::fromUtf8(device.name)));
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
