// The system's Print dialog, offering the printer, copies and collation, and nothing that would
// print less than the whole document.
#include <QComboBox>
#include <QPrintDialog>
#include <QPushButton>

#include "qt_printers.h"

namespace {

// Three habits of the dialog are undone: its start-up turns every printer it is given into one
// of the system's, so a file printer is chosen again once it is shown; it offers a page range
// even when told not to, so the range goes; and it hands back the paper the printer's driver
// prefers, so the paper chosen before stays unless the user opened the paper settings.
class PrintDialog : public QPrintDialog {
  public:
    PrintDialog(QPrinter* printer, QWidget* parent, bool toFile)
        : QPrintDialog(printer, parent), ToFile(toFile) {
        setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies |
                   QAbstractPrintDialog::PrintShowPageSize);
        setPrintRange(QAbstractPrintDialog::AllPages);
        setMinMax(1, 1);
        if (auto* properties = findChild<QPushButton*>(QStringLiteral("properties"))) {
            connect(properties, &QPushButton::clicked, this, [this] { PaperShown = true; });
        }
    }

    bool PaperSettingsOpened() const { return PaperShown; }

    void setVisible(bool visible) override {
        QPrintDialog::setVisible(visible);
        if (!visible) {
            return;
        }
        if (QWidget* range = findChild<QWidget*>(QStringLiteral("gbPrintRange"))) {
            range->hide();
        }
        if (ToFile) {
            ToFile = false;
            if (auto* printers = findChild<QComboBox*>(QStringLiteral("printers"))) {
                printers->setCurrentIndex(printers->count() - 1);
            }
        }
    }

  private:
    bool ToFile;
    bool PaperShown = false;
};

}  // namespace

std::unique_ptr<QPrinter> RunPrintDialog(QWidget* parent, const QPrinter& current, bool toFile) {
    std::unique_ptr<QPrinter> chosen =
        MakePrinterLike(current, toFile ? QString() : current.printerName());
    PrintDialog dialog(chosen.get(), parent, toFile);
    if (dialog.exec() != QDialog::Accepted) {
        return nullptr;
    }
    if (!dialog.PaperSettingsOpened()) {
        chosen->setPageSize(current.pageLayout().pageSize());
        chosen->setPageOrientation(current.pageLayout().orientation());
    }
    chosen->setFullPage(true);
    return chosen;
}
