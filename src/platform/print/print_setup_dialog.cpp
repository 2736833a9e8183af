// The Print Setup dialog in the classic layout: the printer, its paper and the orientation. The
// print server is asked off the window thread, within its bound, while the dialog stays usable.
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "custom_paper_fields_p.h"
#include "platform/cups/cups_client.h"
#include "print_failure_p.h"
#include "print_server_wait_p.h"
#include "qt_printers_p.h"

namespace {

// Shared by the constructor and FillPapers, so both waits show the same text.
QString Waiting() {
    return QCoreApplication::translate("PrintSetupDialog", "Waiting for the print server...");
}

// Paper sizes arrive in hundredths of a millimetre: 21000 by 29700 becomes 210 by 297 mm. Dividing
// by 100.0 rather than 100 keeps fractions, so 21590 gives 215.9.
QPageSize PageSizeOf(const CupsPaper& paper) {
    return QPageSize(QSizeF(paper.width / 100.0, paper.length / 100.0), QPageSize::Millimeter,
                     QString::fromStdString(paper.name));
}

// What the print server says of its printers.
struct PrinterList {
    CupsAnswer answer;
    // Stays empty when the names could not be fetched or there is no default queue.
    std::string defaultName;
    std::vector<std::string> names;
};

// What the print server says of one printer.
struct PrinterDetails {
    // Carried along with the answer so that TakeDetails can tell which printer it describes.
    std::string queue;
    CupsAnswer answer;
    CupsQueueDetails details;
};

// Gives empty text when FailureOf has no reason to report.
QString Failure(const CupsAnswer& answer) {
    return QString::fromStdString(FailureOf(answer).value_or(std::string()));
}

// The custom sizes a queue takes, in micrometres; nothing when it takes none.
std::optional<CustomSizeRange> CustomSizesOf(const CupsQueueDetails& details) {
    if (!details.TakesCustomSizes()) {
        return std::nullopt;
    }
    constexpr int kMicrometresPerHundredth = 10;
    return CustomSizeRange{details.smallestCustom.width * kMicrometresPerHundredth,
                           details.smallestCustom.length * kMicrometresPerHundredth,
                           details.largestCustom.width * kMicrometresPerHundredth,
                           details.largestCustom.length * kMicrometresPerHundredth};
}

// Makes `box` wide enough to show its longest entry whole, and its dialog wide enough to hold
// it: the entries come from the print server after the dialog is shown, when a box sized once
// for its first entries would cut the names.
void WidenForEntries(QComboBox* box) {
    int longest = 0;
    for (int i = 0; i < box->count(); ++i) {
        longest = std::max(longest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    }
    QStyleOptionComboBox option;
    option.initFrom(box);
    const QSize needed = box->style()->sizeFromContents(
        QStyle::CT_ComboBox, &option, QSize(longest, box->fontMetrics().height()), box);
    if (needed.width() > box->minimumWidth()) {
        box->setMinimumWidth(needed.width());
        box->window()->adjustSize();
    }
}

class PrintSetupDialog : public QDialog {
  public:
    PrintSetupDialog(QWidget* parent, const PrinterChoice& current, const PaperSizeText& text,
                     std::function<bool(const std::string&)> corrected)
        : QDialog(parent), Answers(this), Current(current), Corrected(std::move(corrected)) {
        setWindowTitle(QCoreApplication::translate("PrintSetupDialog", "Print Setup"));

        auto* printerGroup =
            new QGroupBox(QCoreApplication::translate("PrintSetupDialog", "Printer"), this);
        Printers = new QComboBox(printerGroup);
        Printers->setObjectName(QStringLiteral("printer"));
        Where = new QLabel(printerGroup);
        Where->setObjectName(QStringLiteral("where"));
        Where->setTextFormat(Qt::PlainText);
        auto* printerLabel =
            new QLabel(QCoreApplication::translate("PrintSetupDialog", "&Name:"), printerGroup);
        printerLabel->setBuddy(Printers);
        auto* printerLayout = new QGridLayout(printerGroup);
        printerLayout->addWidget(printerLabel, 0, 0);
        printerLayout->addWidget(Printers, 0, 1);
        printerLayout->addWidget(
            new QLabel(QCoreApplication::translate("PrintSetupDialog", "Where:"), printerGroup), 1,
            0);
        printerLayout->addWidget(Where, 1, 1);
        Correction = new QLabel(printerGroup);
        Correction->setObjectName(QStringLiteral("correction"));
        printerLayout->addWidget(Correction, 2, 0, 1, 2);

        auto* orientationGroup =
            new QGroupBox(QCoreApplication::translate("PrintSetupDialog", "Orientation"), this);
        Portrait = new QRadioButton(QCoreApplication::translate("PrintSetupDialog", "&Portrait"),
                                    orientationGroup);
        Portrait->setObjectName(QStringLiteral("portrait"));
        Landscape = new QRadioButton(QCoreApplication::translate("PrintSetupDialog", "&Landscape"),
                                     orientationGroup);
        Landscape->setObjectName(QStringLiteral("landscape"));
        auto* orientationLayout = new QVBoxLayout(orientationGroup);
        orientationLayout->addWidget(Portrait);
        orientationLayout->addWidget(Landscape);

        auto* paperGroup =
            new QGroupBox(QCoreApplication::translate("PrintSetupDialog", "Paper"), this);
        Papers = new QComboBox(paperGroup);
        Papers->setObjectName(QStringLiteral("paperSize"));
        auto* sizeLabel =
            new QLabel(QCoreApplication::translate("PrintSetupDialog", "Si&ze:"), paperGroup);
        sizeLabel->setBuddy(Papers);
        Custom = new CustomPaperFields(text, paperGroup);
        auto* paperLayout = new QGridLayout(paperGroup);
        paperLayout->addWidget(sizeLabel, 0, 0);
        paperLayout->addWidget(Papers, 0, 1);
        paperLayout->addWidget(Custom, 1, 0, 1, 2);
        connect(Papers, &QComboBox::currentIndexChanged, this, [this] { FollowPaperChoice(); });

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

        (current.orientation == QPageLayout::Landscape ? Landscape : Portrait)->setChecked(true);
        // Until the print server has answered, the printer in use is the one offered, on its
        // paper, so OK keeps them.
        if (!current.printerName.isEmpty()) {
            Printers->addItem(current.printerName, current.printerName);
        }
        Printers->addItem(QCoreApplication::translate("PrintSetupDialog", kPdfFilePrinter),
                          QString());
        // A printer of the server is asked for its papers once the server has listed its
        // printers, so the dialog stops waiting only when both have come.
        if (current.printerName.isEmpty()) {
            FillPapers(current.paper);
        } else {
            Where->setText(Waiting());
            ShowPapers({current.paper}, current.paper, current.paper, std::nullopt, false);
        }
        // A custom size typed for one printer stays for the next where that one takes it.
        connect(Printers, &QComboBox::currentIndexChanged, this, [this] {
            FillPapers(CustomChosen() ? Custom->TypedSize().value_or(ChosenPaper())
                                      : ChosenPaper());
        });
        Answers.Send(
            [] {
                PrinterList list;
                CupsSession cups;
                list.answer = cups.QueueNames(list.names);
                if (list.answer.ok()) {
                    const std::optional<CupsQueueDefaults> defaults = cups.DefaultQueue();
                    list.defaultName = defaults ? defaults->name : std::string();
                }
                return list;
            },
            [this](const PrinterList& list) { TakePrinters(list); });
    }

    PrinterChoice Choice() const {
        return {Printers->currentData().toString(), CustomChosen() ? CustomSize : ChosenPaper(),
                Landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait};
    }

  protected:
    // A custom size is taken only once both its sides are lengths the printer takes.
    void accept() override {
        if (CustomChosen()) {
            const std::optional<QPageSize> size = Custom->CheckedSize();
            if (!size) {
                return;
            }
            CustomSize = *size;
        }
        QDialog::accept();
    }

  private:
    QPageSize ChosenPaper() const {
        const int index = Papers->currentIndex();
        return index >= 0 && index < Offered.size() ? Offered.at(index) : LastNamedPaper;
    }

    // The custom size is the entry after the printer's own papers.
    bool CustomChosen() const { return Papers->currentIndex() == Offered.size(); }

    // The fields take typing for the custom size only; they start from the paper chosen before.
    void FollowPaperChoice() {
        if (!CustomChosen() && Papers->currentIndex() >= 0) {
            LastNamedPaper = ChosenPaper();
        }
        if (CustomChosen() && !ShowingCustom) {
            Custom->ShowSize(LastNamedPaper);
        }
        Custom->SetChosen(CustomChosen());
    }

    // The printers the server has; the one in use stays chosen, one that has gone gives way to
    // the default one, else the PDF file printer.
    void TakePrinters(const PrinterList& list) {
        if (!list.answer.ok()) {
            if (!Printers->currentData().toString().isEmpty()) {
                Where->setText(Failure(list.answer));
            }
            return;
        }
        const QString defaultName = QString::fromStdString(list.defaultName);
        const QPageSize keep = ChosenPaper();
        {
            const QSignalBlocker quiet(Printers);
            Printers->clear();
            for (const std::string& queue : list.names) {
                const QString name = QString::fromStdString(queue);
                Printers->addItem(
                    name == defaultName
                        ? QCoreApplication::translate("PrintSetupDialog", "%1 (default printer)")
                              .arg(name)
                        : name,
                    name);
            }
            Printers->addItem(QCoreApplication::translate("PrintSetupDialog", kPdfFilePrinter),
                              QString());
            int index = Printers->findData(Current.printerName);
            if (index < 0 && !Current.printerName.isEmpty()) {
                index = Printers->findData(defaultName);
            }
            Printers->setCurrentIndex(index >= 0 ? index : Printers->count() - 1);
        }
        WidenForEntries(Printers);
        FillPapers(keep);
    }

    // The printer's own papers, keeping `keep` chosen when it offers it, else its default; a
    // printer of the print server is asked for them.
    void FillPapers(const QPageSize& keep) {
        const QString name = Printers->currentData().toString();
        ShowCorrection(name);
        if (name.isEmpty()) {
            Where->setText(WhereOf(name));
            ShowPapers(StandardPapers(), keep, LocaleDefaultPaper(), kFilePrinterCustomSizes);
            return;
        }
        Where->setText(Waiting());
        ShowPapers({keep}, keep, keep, std::nullopt, false);
        const std::string queue = name.toStdString();
        Answers.Send(
            [queue] {
                PrinterDetails asked{queue, {}, {}};
                asked.answer = CupsSession().QueueDetails(queue, asked.details);
                return asked;
            },
            [this, keep](const PrinterDetails& asked) { TakeDetails(asked, keep); });
    }

    // The line says whether the queue's jobs are drawn through a correction; the file printer
    // never is.
    void ShowCorrection(const QString& queue) {
        const bool corrected = !queue.isEmpty() && Corrected && Corrected(queue.toStdString());
        Correction->setText(corrected ? QCoreApplication::translate(
                                            "PrintSetupDialog",
                                            "Pages are corrected by this printer's calibration.")
                                      : QString());
        Correction->setVisible(corrected);
    }

    void TakeDetails(const PrinterDetails& asked, const QPageSize& keep) {
        if (Printers->currentData().toString().toStdString() != asked.queue) {
            return;  // another printer was chosen meanwhile
        }
        if (!asked.answer.ok()) {
            Where->setText(Failure(asked.answer));
            return;
        }
        Where->setText(QString::fromStdString(asked.details.uri));
        QList<QPageSize> papers;
        for (const CupsPaper& paper : asked.details.papers) {
            papers.append(PageSizeOf(paper));
        }
        const CupsPaper& preferred = asked.details.defaultPaper;
        ShowPapers(papers.isEmpty() ? StandardPapers() : papers,
                   Papers->currentIndex() >= 0 ? ChosenPaper() : keep,
                   preferred.width > 0 ? PageSizeOf(preferred) : LocaleDefaultPaper(),
                   CustomSizesOf(asked.details));
    }

    // The printer's papers, then the custom size: offered when the printer takes one (`custom`),
    // else there and disabled, with a note once the printer is `known`. A size of `keep`'s
    // that no paper has stays chosen as the custom size where the printer takes it.
    void ShowPapers(const QList<QPageSize>& papers, const QPageSize& keep,
                    const QPageSize& fallback, const std::optional<CustomSizeRange>& custom,
                    bool known = true) {
        const QSignalBlocker quiet(Papers);
        Offered = papers;
        Papers->clear();
        for (const QPageSize& paper : Offered) {
            Papers->addItem(paper.name());
        }
        Papers->addItem(QCoreApplication::translate("PrintSetupDialog", "Custom size"));
        if (auto* items = qobject_cast<QStandardItemModel*>(Papers->model()); items && !custom) {
            items->item(Offered.size())->setEnabled(false);
        }
        WidenForEntries(Papers);
        Custom->TakeRange(custom, known);
        const bool keepCustom =
            custom && keep.isValid() && IndexOf(keep) < 0 && keep.id() == QPageSize::Custom;
        if (keepCustom) {
            Papers->setCurrentIndex(Offered.size());
            Custom->ShowSize(keep);
        } else {
            Papers->setCurrentIndex(
                std::max(0, IndexOf(keep) >= 0 ? IndexOf(keep) : IndexOf(fallback)));
        }
        ShowingCustom = keepCustom;
        FollowPaperChoice();
        ShowingCustom = false;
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
        // A separate pass, so that an entry of equal size at index 0 cannot win over the exact key
        // at index 2.
        for (int i = 0; i < Offered.size(); ++i) {
            if (Offered.at(i).isEquivalentTo(paper)) {
                return i;
            }
        }
        return -1;
    }

    AnswerBox Answers;
    PrinterChoice Current;
    QComboBox* Printers = nullptr;
    QLabel* Where = nullptr;
    QLabel* Correction = nullptr;
    std::function<bool(const std::string&)> Corrected;
    QRadioButton* Portrait = nullptr;
    QRadioButton* Landscape = nullptr;
    QComboBox* Papers = nullptr;
    QList<QPageSize> Offered;
    CustomPaperFields* Custom = nullptr;
    QPageSize CustomSize;        // the custom size taken at OK
    QPageSize LastNamedPaper;    // the last of the printer's own papers chosen
    bool ShowingCustom = false;  // a kept custom size is in the fields already
};

}  // namespace

std::optional<PrinterChoice> RunPrintSetupDialog(
    QWidget* parent, const PrinterChoice& current, const PaperSizeText& text,
    const std::function<bool(const std::string& queue)>& corrected) {
    PrintSetupDialog dialog(parent, current, text, corrected);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Choice();
}
