// TPrinter on QPrinter: the current printer and its settings as the classic record.
#include "printer.h"

#include <QLocale>
#include "types.h"
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

namespace {

// The paper a new user of this locale expects when no printer says otherwise.
QPageSize LocaleDefaultPaper() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
               ? QPageSize(QPageSize::Letter)
               : QPageSize(QPageSize::A4);
}

std::int16_t TenthsOfMillimetre(qreal millimetres) {
    return static_cast<std::int16_t>(std::lround(millimetres * 10.0));
}

}  // namespace

TPrinter::TPrinter() {
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull()) {
        Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        Printer->setOutputFormat(QPrinter::PdfFormat);
        Printer->setPageSize(LocaleDefaultPaper());
    } else {
        Printer = std::make_unique<QPrinter>(defaultPrinter, QPrinter::HighResolution);
    }
    Printer->setFullPage(true);
    Printer->setCollateCopies(true);
}

TPrinter::TPrinter(const DevMode& settings, std::string outputFolder)
    : Printer(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      GivenSetup(settings),
      OutputFolder(std::move(outputFolder)) {
    Printer->setOutputFormat(QPrinter::PdfFormat);
    Printer->setFullPage(true);
    Printer->setCollateCopies(true);
}

TPrinter::~TPrinter() = default;

namespace {

DevMode SetupOf(const QPageLayout& layout) {
    DevMode mode;
    const QPageSize paper = layout.pageSize();
    mode.dmFields = DM_ORIENTATION | DM_PAPERSIZE;
    mode.dmOrientation = layout.orientation() == QPageLayout::Landscape ? 2 : 1;
    mode.dmPaperSize = static_cast<std::int16_t>(paper.windowsId());
    if (paper.isValid()) {
        const QSizeF size = paper.definitionSize().isEmpty() ? QSizeF()
                                                             : paper.size(QPageSize::Millimeter);
        if (!size.isEmpty()) {
            mode.dmFields |= DM_PAPERLENGTH | DM_PAPERWIDTH;
            mode.dmPaperWidth = TenthsOfMillimetre(size.width());
            mode.dmPaperLength = TenthsOfMillimetre(size.height());
        }
    }
    return mode;
}

}  // namespace

DevMode TPrinter::GetSetup() const {
    if (GivenSetup) {
        return *GivenSetup;
    }
    DevMode mode = SetupOf(Printer->pageLayout());
    mode.dmCopies = static_cast<std::int16_t>(Printer->copyCount());
    return mode;
}

DevMode LocaleDefaultSetup() {
    return SetupOf(QPageLayout(LocaleDefaultPaper(), QPageLayout::Portrait, QMarginsF()));
}

std::string TPrinter::DeviceName() const {
    if (Printer->outputFormat() == QPrinter::PdfFormat) {
        return "PDF file";
    }
    return Printer->printerName().toStdString();
}

std::string TPrinter::OutputName() const {
    if (Printer->outputFormat() == QPrinter::PdfFormat) {
        return Printer->outputFileName().toStdString();
    }
    return QPrinterInfo(*Printer).location().toStdString();
}

void TPrinter::Setup(TWindow*) {}

bool TPrinter::Print(TWindow*, TPrintout&, bool) { return false; }
