// The system's Print dialog, offering the printer, its paper, copies and collation, and nothing
// that would print less than the whole document; the program checks the file or the queue
// chosen before it closes with OK.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>

#include "qt_printer_p.h"

namespace {

// Over CUPS the dialog offers a page range even when told not to, and its public interface has
// no way to take it away: the range is left alone, and the job never asks the print system for
// it (see the run's job options), so the whole document prints.
class PrintDialog : public QPrintDialog {
  public:
    PrintDialog(QPrinter* printer, QWidget* parent, bool toFile, const PrintDialogChecks& checks)
        : QPrintDialog(printer, parent), Checks(checks), ToFile(toFile) {
        setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies |
                   QAbstractPrintDialog::PrintShowPageSize);
        setPrintRange(QAbstractPrintDialog::AllPages);
        if (auto* buttons = findChild<QDialogButtonBox*>()) {
            disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
            connect(buttons, &QDialogButtonBox::accepted, this, &PrintDialog::CheckAndAccept);
        }
    }

    // Whether the user opened the printer's properties, where the paper and orientation are
    // chosen, for the printer now chosen.
    bool PaperShown() const { return Shown; }

    void setVisible(bool visible) override {
        QPrintDialog::setVisible(visible);
        if (visible && !Watching) {
            Watching = true;
            if (auto* properties = findChild<QPushButton*>(QStringLiteral("properties"))) {
                connect(properties, &QPushButton::clicked, this, [this] { Shown = true; });
            }
            // Another printer starts on papers of its own, which the user has not seen yet.
            if (auto* printers = findChild<QComboBox*>(QStringLiteral("printers"))) {
                connect(printers, &QComboBox::currentIndexChanged, this, [this] { Shown = false; });
            }
        }
        // The dialog starts every printer it is given on one of the system's, and nothing in its
        // public interface chooses its own file printer: its printer list is the one place the
        // program reaches inside the dialog, so a file printer chosen before is chosen again.
        if (visible && ToFile) {
            ToFile = false;
            if (auto* printers = findChild<QComboBox*>(QStringLiteral("printers"))) {
                printers->setCurrentIndex(printers->count() - 1);
            }
        }
    }

    // Qt's accept asks the print server about the chosen printer without bound: the program asks
    // first, within the bound, and a server that does not answer keeps the dialog open.
    void accept() override {
        auto* printers = findChild<QComboBox*>(QStringLiteral("printers"));
        const bool toFile =
            printers == nullptr || printers->currentIndex() == printers->count() - 1;
        if (Checking) {
            return;  // an accept already waits for the server
        }
        if (toFile) {
            QPrintDialog::accept();
            return;
        }
        Checking = true;
        const bool answers = Checks.queueAnswers(this, printers->currentText().toStdString(),
                                                 printer()->docName().toStdString());
        Checking = false;
        if (answers) {
            QPrintDialog::accept();
        }
    }

  private:
    // Qt's own check of a file name opens the file to see whether it can be written: it waits
    // for ever on a FIFO, opens a device, makes and then removes the file a dangling link points
    // to (and the link with it), and refuses a folder in words of its own. For a file the
    // program's rule of every page file comes instead.
    void CheckAndAccept() {
        const auto* file = findChild<QLineEdit*>(QStringLiteral("filename"));
        if (file == nullptr || !file->isEnabled()) {
            if (!QMetaObject::invokeMethod(this, "_q_checkFields")) {
                accept();
            }
            return;
        }
        if (Checks.fileAccepted(this, file->text().toStdString())) {
            accept();
        }
    }

    const PrintDialogChecks& Checks;
    bool Checking = false;
    bool ToFile;
    bool Watching = false;
    bool Shown = false;
};

}  // namespace

bool RunQtPrintDialog(QWidget* parent, const PrintDevice& current, bool toFile,
                      const PrintDialogChecks& checks, PrintDevice& chosen) {
    const std::unique_ptr<QPrinter> printer =
        QtPrinterOf(current, toFile ? QString() : current.queue);
    PrintDialog dialog(printer.get(), parent, toFile, checks);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // The dialog starts a printer of the print system on the paper its driver prefers, whatever
    // it was given, and says nothing of it unless its properties are opened: the paper and
    // orientation shown there are taken, else the ones given stay. The pages are drawn on the
    // whole sheet, whatever margins the properties show.
    if (!dialog.PaperShown()) {
        printer->setPageSize(current.paper);
        printer->setPageOrientation(current.orientation);
    }
    chosen = DeviceOf(*printer);
    return true;
}
