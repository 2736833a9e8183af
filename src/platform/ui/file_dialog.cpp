// The file dialogs on QFileDialog, modal over their owner.
#include "file_dialog_p.h"

#include <QFileDialog>
#include <QFileInfo>
#include <utility>

#include "platform/core/translation.h"
#include "qt_handles_p.h"

namespace {

FileDialogHandler& Handler() {
    static FileDialogHandler handler;
    return handler;
}

std::optional<std::string> ShowRealFileDialog(const FileDialogCall& call) {
    const OpenFileName& request = call.request;
    QFileDialog dialog(WidgetFromHandle(request.owner), QString::fromStdString(request.title));
    dialog.setAcceptMode(call.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(call.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters({QString::fromStdString(request.filter),
                           QString::fromStdString(Translate("FileDialog", "All files (*)"))});
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    if (!request.fileName.empty()) {
        const QFileInfo start(QString::fromStdString(request.fileName));
        if (start.isDir()) {
            dialog.setDirectory(start.absoluteFilePath());
        } else {
            dialog.setDirectory(start.absolutePath());
            dialog.selectFile(start.fileName());
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front().toStdString();
}

std::optional<std::string> Ask(const OpenFileName& request, bool save) {
    const FileDialogCall call{request, save};
    return Handler() ? Handler()(call) : ShowRealFileDialog(call);
}

}  // namespace

std::optional<std::string> GetOpenFileName(const OpenFileName& request) {
    return Ask(request, false);
}

std::optional<std::string> GetSaveFileName(const OpenFileName& request) {
    return Ask(request, true);
}

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler) {
    return std::exchange(Handler(), std::move(handler));
}
