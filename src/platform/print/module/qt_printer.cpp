// The print module's printers: the program's record as a Qt printer and back, a queue set up as
// the print system has it, and the module's entry point.
#include <QPrinterInfo>

#include "qt_printer_p.h"

namespace {

struct SidesPair {
    PrintDevice::Sides sides;
    QPrinter::DuplexMode duplex;
};

constexpr SidesPair kSides[] = {
    {PrintDevice::Sides::OneSided, QPrinter::DuplexNone},
    {PrintDevice::Sides::TwoSidedAuto, QPrinter::DuplexAuto},
    {PrintDevice::Sides::TwoSidedLongEdge, QPrinter::DuplexLongSide},
    {PrintDevice::Sides::TwoSidedShortEdge, QPrinter::DuplexShortSide},
};

QPrinter::DuplexMode DuplexOf(PrintDevice::Sides sides) {
    for (const SidesPair& pair : kSides) {
        if (pair.sides == sides) {
            return pair.duplex;
        }
    }
    return QPrinter::DuplexNone;
}

PrintDevice::Sides SidesOf(QPrinter::DuplexMode duplex) {
    for (const SidesPair& pair : kSides) {
        if (pair.duplex == duplex) {
            return pair.sides;
        }
    }
    return PrintDevice::Sides::OneSided;
}

PrintDevice QueueDevice(const QString& queue, const PrintDevice& settings) {
    QPrinterInfo info = queue.isEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(queue);
    // A printer gone gives way to the default one now.
    if (info.isNull() && !queue.isEmpty()) {
        info = QPrinterInfo::defaultPrinter();
    }
    PrintDevice device = DeviceLike(settings, info.isNull() ? QString() : info.printerName());
    if (!info.isNull()) {
        const QPrinter printer(info, QPrinter::HighResolution);
        device.sides = SidesOf(printer.duplex());
        device.colour = printer.colorMode() == QPrinter::Color;
    }
    return device;
}

constexpr PrintModuleTable kTable{kPrintModuleInterface, &QueueDevice, &RunQtPrintDialog};

}  // namespace

std::unique_ptr<QPrinter> QtPrinterOf(const PrintDevice& settings, const QString& queue) {
    std::unique_ptr<QPrinter> printer;
    if (queue.isEmpty()) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        if (settings.PrintsToFile()) {
            printer->setOutputFileName(settings.outputFileName);
        }
    } else {
        printer =
            std::make_unique<QPrinter>(QPrinterInfo::printerInfo(queue), QPrinter::HighResolution);
    }
    printer->setFullPage(true);
    printer->setPageSize(settings.paper);
    printer->setPageOrientation(settings.orientation);
    printer->setDocName(settings.docName);
    printer->setCopyCount(settings.copies);
    printer->setCollateCopies(settings.collate);
    printer->setColorMode(settings.colour ? QPrinter::Color : QPrinter::GrayScale);
    printer->setDuplex(DuplexOf(settings.sides));
    return printer;
}

PrintDevice DeviceOf(const QPrinter& printer) {
    PrintDevice device;
    if (printer.outputFormat() != QPrinter::PdfFormat) {
        device.queue = printer.printerName();
    } else {
        device.outputFileName = printer.outputFileName();
    }
    device.paper = printer.pageLayout().pageSize();
    device.orientation = printer.pageLayout().orientation();
    device.docName = printer.docName();
    device.copies = printer.copyCount();
    device.collate = printer.collateCopies();
    device.sides = SidesOf(printer.duplex());
    device.colour = printer.colorMode() == QPrinter::Color;
    return device;
}

extern "C" __attribute__((visibility("default"))) const PrintModuleTable* KorvelPrintModule() {
    return &kTable;
}
