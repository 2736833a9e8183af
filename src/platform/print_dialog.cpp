// The system's Print dialog, offering the printer, copies and collation, and nothing that would
// print less than the whole document.
#include <QComboBox>
#include <QPrintDialog>

#include "qt_printers.h"

namespace {

// Over CUPS the dialog offers a page range even when told not to, and its public interface has
// no way to take it away: the range is left alone, and the job never asks the print system for
// it (see the run's job options), so the whole document prints.
class PrintDialog : public QPrintDialog {
  public:
    PrintDialog(QPrinter* printer, QWidget* parent, bool toFile)
        : QPrintDialog(printer, parent), ToFile(toFile) {
        setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies |
                   QAbstractPrintDialog::PrintShowPageSize);
        setPrintRange(QAbstractPrintDialog::AllPages);
    }

    void setVisible(bool visible) override {
        QPrintDialog::setVisible(visible);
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

  private:
    bool ToFile;
};

}  // namespace

std::unique_ptr<QPrinter> RunPrintDialog(QWidget* parent, const QPrinter& current, bool toFile) {
    std::unique_ptr<QPrinter> chosen =
        MakePrinterLike(current, toFile ? QString() : current.printerName());
    PrintDialog dialog(chosen.get(), parent, toFile);
    if (dialog.exec() != QDialog::Accepted) {
        return nullptr;
    }
    // The dialog hands back the paper the printer's driver prefers, whatever was chosen before,
    // and its public interface does not say whether the user changed it: the paper chosen before
    // stays (Print Setup is where it changes).
    chosen->setPageSize(current.pageLayout().pageSize());
    chosen->setPageOrientation(current.pageLayout().orientation());
    chosen->setFullPage(true);
    return chosen;
}
