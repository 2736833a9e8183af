// The system's Print dialog, from the print module, and the program's checks before it closes
// with OK: the file the pages go to, and a print server that answers within its bound.
#include <sys/stat.h>
#include <QCoreApplication>
#include <QWidget>

#include "platform/core/shown_text.h"
#include "platform/core/whole_file_p.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box_p.h"
#include "platform/ui/qt_handles_p.h"
#include "print_failure_p.h"
#include "print_module_p.h"
#include "print_server_wait_p.h"
#include "qt_printers_p.h"

namespace {

// The rule of every page file, with the question Qt asks before a file is replaced.
bool FileAccepted(QWidget* dialog, const std::string& path) {
    const TApplication* app = GetApplicationObject();
    const std::string caption = app != nullptr ? app->GetName() : std::string();
    const std::string shown = EscapeControlBytes(path);
    if (const std::string why = WholeFileRefusal(path); !why.empty()) {
        MessageBox(
            HandleOf(dialog),
            QCoreApplication::translate(
                "PrintDialog", "Cannot print to \"%1\": %2. Please choose another file name.")
                .arg(QString::fromStdString(shown), QString::fromStdString(why))
                .toStdString(),
            caption, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    struct stat existing {};
    return stat(path.c_str(), &existing) != 0 ||
           MessageBox(HandleOf(dialog),
                      QCoreApplication::translate(
                          "PrintDialog", "\"%1\" already exists. Do you want to replace it?")
                          .arg(QString::fromStdString(shown))
                          .toStdString(),
                      caption, MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

// The server is asked within the bound while the windows keep repainting; one that does not
// answer is reported.
bool QueueAnswers(QWidget* dialog, const std::string& queue, const std::string& title) {
    CupsAnswer found;
    std::atomic<bool> never{false};
    dialog->setEnabled(false);
    OffWindowThread([&] { found = CupsSession().FindQueue(queue); }, never, [] { return false; });
    dialog->setEnabled(true);
    if (found.kind == CupsAnswer::Kind::NoAnswer) {
        ReportNotPrinted(HandleOf(dialog), title, OnPrinter(queue),
                         FailureOf(found).value_or(std::string()));
        return false;
    }
    return true;
}

}  // namespace

std::optional<PrintDevice> RunPrintDialog(QWidget* parent, const PrintDevice& current,
                                          std::string& problem) {
    problem.clear();
    const PrintModuleTable* module = LoadPrintModule(problem);
    if (module == nullptr) {
        problem = PrintModuleMissing(problem);
        return std::nullopt;
    }
    const PrintDialogChecks checks{&FileAccepted, &QueueAnswers};
    PrintDevice chosen;
    if (!module->runPrintDialog(parent, current, current.PrintsToFile(), checks, chosen)) {
        return std::nullopt;
    }
    return chosen;
}
