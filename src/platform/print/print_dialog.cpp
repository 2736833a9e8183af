// The system's Print dialog, offering the printer, its paper, copies and collation, and nothing
// that would print less than the whole document.
#include <sys/stat.h>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>

#include "platform/core/shown_text.h"
#include "platform/core/whole_file_p.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box_p.h"
#include "platform/ui/qt_handles_p.h"
#include "print_failure_p.h"
#include "print_server_wait_p.h"
#include "qt_printers_p.h"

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

    // Qt's accept asks the print server about the chosen printer without bound: the server is
    // asked first, within the bound, while the windows keep repainting. A server that does not
    // answer is reported, and the dialog stays open.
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
        const std::string queue = printers->currentText().toStdString();
        CupsAnswer found;
        std::atomic<bool> never{false};
        Checking = true;
        setEnabled(false);
        OffWindowThread([&] { found = CupsSession().FindQueue(queue); }, never,
                        [] { return false; });
        setEnabled(true);
        Checking = false;
        if (found.kind == CupsAnswer::Kind::NoAnswer) {
            ReportNotPrinted(HandleOf(this), printer()->docName().toStdString(), OnPrinter(queue),
                             FailureOf(found).value_or(std::string()));
            return;
        }
        QPrintDialog::accept();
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
                QCoreApplication::translate(
                    "PrintDialog", "Cannot print to \"%1\": %2. Please choose another file name.")
                    .arg(QString::fromStdString(shown), QString::fromStdString(why))
                    .toStdString(),
                caption, MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        struct stat existing {};
        return stat(path.c_str(), &existing) != 0 ||
               MessageBox(HandleOf(this),
                          QCoreApplication::translate(
                              "PrintDialog", "\"%1\" already exists. Do you want to replace it?")
                              .arg(QString::fromStdString(shown))
                              .toStdString(),
                          caption, MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
    }

    bool Checking = false;
    bool ToFile;
    bool Watching = false;
    bool Shown = false;
};

}  // namespace

std::unique_ptr<QPrinter> RunPrintDialog(QWidget* parent, const QPrinter& current, bool toFile) {
    std::unique_ptr<QPrinter> chosen =
        MakePrinterLike(current, toFile ? QString() : current.printerName());
    PrintDialog dialog(chosen.get(), parent, toFile);
    if (dialog.exec() != QDialog::Accepted) {
        return nullptr;
    }
    // The dialog starts a printer of the print system on the paper its driver prefers, whatever
    // it was given, and says nothing of it unless its properties are opened: the paper and
    // orientation shown there are taken, else the ones given stay. The pages are drawn on the
    // whole sheet, whatever margins the properties show.
    if (!dialog.PaperShown()) {
        chosen->setPageSize(current.pageLayout().pageSize());
        chosen->setPageOrientation(current.pageLayout().orientation());
    }
    chosen->setFullPage(true);
    return chosen;
}
