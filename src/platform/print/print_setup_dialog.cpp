// The Print Setup dialog in the classic layout: the printer, its paper and the orientation.
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/cups/cups_client.h"
#include "qt_printers.h"

QList<QPageSize> PapersOf(const QString& printerName) {
    QList<QPageSize> papers;
    if (!printerName.isEmpty()) {
        papers = QPrinterInfo::printerInfo(printerName).supportedPageSizes();
    }
    if (papers.isEmpty()) {
        for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
            if (id != QPageSize::Custom) {
                papers.append(QPageSize(static_cast<QPageSize::PageSizeId>(id)));
            }
        }
    }
    return papers;
}

QString WhereOf(const QString& printerName) {
    if (printerName.isEmpty()) {
        return QStringLiteral("Local file");
    }
    std::string address;
    CupsSession().DeviceUri(printerName.toStdString(), address);
    const QString uri = QString::fromStdString(address);
    return uri.isEmpty() ? QPrinterInfo::printerInfo(printerName).location() : uri;
}

namespace {

constexpr char kPdfFilePrinter[] = "PDF file";

class PrintSetupDialog : public QDialog {
  public:
    PrintSetupDialog(QWidget* parent, const QPrinter& current) : QDialog(parent) {
        setWindowTitle(QStringLiteral("Print Setup"));

        auto* printerGroup = new QGroupBox(QStringLiteral("Printer"), this);
        Printers = new QComboBox(printerGroup);
        Printers->setObjectName(QStringLiteral("printer"));
        const QString defaultName = QPrinterInfo::defaultPrinterName();
        for (const QString& name : QPrinterInfo::availablePrinterNames()) {
            Printers->addItem(
                name == defaultName ? name + QStringLiteral(" (default printer)") : name, name);
        }
        Printers->addItem(QString::fromLatin1(kPdfFilePrinter), QString());
        Where = new QLabel(printerGroup);
        Where->setObjectName(QStringLiteral("where"));
        Where->setTextFormat(Qt::PlainText);
        auto* printerLabel = new QLabel(QStringLiteral("&Name:"), printerGroup);
        printerLabel->setBuddy(Printers);
        auto* printerLayout = new QGridLayout(printerGroup);
        printerLayout->addWidget(printerLabel, 0, 0);
        printerLayout->addWidget(Printers, 0, 1);
        printerLayout->addWidget(new QLabel(QStringLiteral("Where:"), printerGroup), 1, 0);
        printerLayout->addWidget(Where, 1, 1);

        auto* orientationGroup = new QGroupBox(QStringLiteral("Orientation"), this);
        Portrait = new QRadioButton(QStringLiteral("&Portrait"), orientationGroup);
        Portrait->setObjectName(QStringLiteral("portrait"));
        Landscape = new QRadioButton(QStringLiteral("&Landscape"), orientationGroup);
        Landscape->setObjectName(QStringLiteral("landscape"));
        auto* orientationLayout = new QVBoxLayout(orientationGroup);
        orientationLayout->addWidget(Portrait);
        orientationLayout->addWidget(Landscape);

        auto* paperGroup = new QGroupBox(QStringLiteral("Paper"), this);
        Papers = new QComboBox(paperGroup);
        Papers->setObjectName(QStringLiteral("paperSize"));
        auto* sizeLabel = new QLabel(QStringLiteral("Si&ze:"), paperGroup);
        sizeLabel->setBuddy(Papers);
        auto* paperLayout = new QHBoxLayout(paperGroup);
        paperLayout->addWidget(sizeLabel);
        paperLayout->addWidget(Papers, 1);

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                             Qt::Vertical, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        auto* settings = new QGridLayout;
        settings->addWidget(printerGroup, 0, 0, 1, 2);
        settings->addWidget(orientationGroup, 1, 0);
        settings->addWidget(paperGroup, 1, 1);
        auto* layout = new QHBoxLayout(this);
        layout->addLayout(settings, 1);
        layout->addWidget(buttons);

        const QString currentName =
            current.outputFormat() == QPrinter::PdfFormat ? QString() : current.printerName();
        // A printer that has gone gives way to the default one, else the PDF file printer.
        int currentIndex = Printers->findData(currentName);
        if (currentIndex < 0 && !currentName.isEmpty()) {
            currentIndex = Printers->findData(defaultName);
        }
        Printers->setCurrentIndex(currentIndex >= 0 ? currentIndex : Printers->count() - 1);
        const QPageLayout layoutNow = current.pageLayout();
        (layoutNow.orientation() == QPageLayout::Landscape ? Landscape : Portrait)
            ->setChecked(true);
        FillPapers(layoutNow.pageSize());
        connect(Printers, &QComboBox::currentIndexChanged, this,
                [this] { FillPapers(ChosenPaper()); });
    }

    PrinterChoice Choice() const {
        return {Printers->currentData().toString(), ChosenPaper(),
                Landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait};
    }

  private:
    QPageSize ChosenPaper() const {
        const int index = Papers->currentIndex();
        return index >= 0 && index < Offered.size() ? Offered.at(index) : QPageSize();
    }

    // The printer's own papers, keeping `keep` chosen when it offers it, else its default.
    void FillPapers(const QPageSize& keep) {
        const QString name = Printers->currentData().toString();
        Where->setText(WhereOf(name));
        Offered = PapersOf(name);
        Papers->clear();
        for (const QPageSize& paper : Offered) {
            Papers->addItem(paper.name());
        }
        const QPageSize fallback = name.isEmpty()
                                       ? LocaleDefaultPaper()
                                       : QPrinterInfo::printerInfo(name).defaultPageSize();
        Papers->setCurrentIndex(
            std::max(0, IndexOf(keep) >= 0 ? IndexOf(keep) : IndexOf(fallback)));
    }

    // The same paper by name first, then any of the same size.
    int IndexOf(const QPageSize& paper) const {
        if (!paper.isValid()) {
            return -1;
        }
        for (int i = 0; i < Offered.size(); ++i) {
            if (Offered.at(i).key() == paper.key()) {
                return i;
            }
        }
        for (int i = 0; i < Offered.size(); ++i) {
            if (Offered.at(i).isEquivalentTo(paper)) {
                return i;
            }
        }
        return -1;
    }

    QComboBox* Printers = nullptr;
    QLabel* Where = nullptr;
    QRadioButton* Portrait = nullptr;
    QRadioButton* Landscape = nullptr;
    QComboBox* Papers = nullptr;
    QList<QPageSize> Offered;
};

}  // namespace

std::optional<PrinterChoice> RunPrintSetupDialog(QWidget* parent, const QPrinter& current) {
    PrintSetupDialog dialog(parent, current);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Choice();
}
