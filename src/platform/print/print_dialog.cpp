// The system's Print dialog, offering the printer, copies and collation, and nothing that would
// print less than the whole document.
#include <sys/stat.h>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>

#include "platform/core/shown_text.h"
#include "platform/core/whole_file.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "platform/ui/qt_handles.h"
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
        if (auto* buttons = findChild<QDialogButtonBox*>()) {
            disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
            connect(buttons, &QDialogButtonBox::accepted, this, &PrintDialog::CheckAndAccept);
        }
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
    // Qt's own check of a file name opens the file to see whether it can be written: it waits
    // for ever on a FIFO, opens a device, makes and then removes the file a dangling link points
    // to (and the link with it), and refuses a folder in words of its own. For a file the rule
    // of every page file comes instead, with the question Qt asks before a file is replaced.
    void CheckAndAccept() {
        const auto* file = findChild<QLineEdit*>(QStringLiteral("filename"));
        if (file == nullptr || !file->isEnabled()) {
            if (!QMetaObject::invokeMethod(this, "_q_checkFields")) {
                accept();
            }
            return;
        }
        if (FileAccepted(file->text().toStdString())) {
            accept();
        }
    }

    bool FileAccepted(const std::string& path) {
        const TApplication* app = GetApplicationObject();
        const std::string caption = app != nullptr ? app->GetName() : std::string();
        const std::string shown = EscapeControlBytes(path);
        if (const std::string why = WholeFileRefusal(path); !why.empty()) {
            MessageBox(
                HandleOf(this),
                "Cannot print to \"" + shown + "\": " + why + ". Please choose another file name.",
                caption, MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        struct stat existing {};
        return stat(path.c_str(), &existing) != 0 ||
               MessageBox(HandleOf(this),
                          "\"" + shown + "\" already exists. Do you want to replace it?", caption,
                          MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
    }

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
