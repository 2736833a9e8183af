// TPrintingDialog: the "Printing" template as a modeless window whose Cancel ends the run.
#include "printing_dialog_p.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>
#include <array>
#include <initializer_list>
#include <string_view>

#include "platform/core/resource.h"
#include "platform/core/string_table.h"
#include "platform/core/translation.h"
#include "platform/core/types.h"

namespace {

constexpr std::size_t kLineLength = 79;

// The text a control of the template starts with, in the user's language; empty when the
// template lacks it.
std::string TemplateText(const DialogTemplate& dialog, int id) {
    for (const ControlTemplate& control : dialog.controls) {
        if (control.id == id) {
            return TranslateResource(control.text);
        }
    }
    return {};
}

// `pattern` with each "%s" or "%d" in turn replaced by the next of `values`, cut to the 79
// characters a dialog line holds.
std::string FormatDialogLine(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string line;
    auto next = values.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool placeholder = pattern[i] == '%' && i + 1 < pattern.size() &&
                                 (pattern[i + 1] == 's' || pattern[i + 1] == 'd');
        if (placeholder) {
            if (next != values.end()) {
                line += *next++;
            }
            ++i;
        } else {
            line += pattern[i];
        }
    }
    return line.substr(0, WholeCharactersWithin(line, kLineLength));
}

}  // namespace

TPrintingDialog::TPrintingDialog(TWindow* parent) : TDialog(parent, DIALOG_PRINTING) {}

void TPrintingDialog::SetupWindow() {
    TDialog::SetupWindow();
    // The run is called off with Cancel only: the window's own close button is greyed.
    Widget()->setWindowFlag(Qt::CustomizeWindowHint, true);
    Widget()->setWindowFlag(Qt::WindowCloseButtonHint, false);
}

void TPrintingDialog::SetLine(int id, const std::string& text) {
    if (auto* label = qobject_cast<QLabel*>(ControlWidget(id))) {
        label->setText(QString::fromStdString(text));
    }
}

void TPrintingDialog::Start(const std::string& documentTitle, const std::string& device,
                            const std::string& output) {
    if (Widget() == nullptr) {
        Create();
    }
    CancelPressed = false;
    SetLine(IDC_PRINTING_TITLE,
            FormatDialogLine(TemplateText(Template(), IDC_PRINTING_TITLE), {documentTitle}));
    SetDevice(device, output);
    for (const ControlTemplate& control : Template().controls) {
        if (QWidget* widget = ControlWidget(control.id)) {
            widget->setVisible(control.visible);
            widget->setEnabled((control.style & WS_DISABLED) == 0);
        }
    }
    Widget()->show();
}

// Until the print system has said where the pages go, or even which printer takes them, the
// line names only what is known, rather than a sentence with holes in it.
void TPrintingDialog::SetDevice(const std::string& device, const std::string& output) {
    std::string pattern = TemplateText(Template(), IDC_PRINTING_DEVICE);
    if (const std::size_t first = pattern.find("%s"); output.empty() && first != pattern.npos) {
        pattern = pattern.substr(0, first + 2);
    }
    const std::string someone =
        QCoreApplication::translate("TPrintingDialog", "printer").toStdString();
    SetLine(IDC_PRINTING_DEVICE,
            FormatDialogLine(pattern, {device.empty() ? someone : device, output}));
}

void TPrintingDialog::SetPage(int page) {
    auto* pageLine = qobject_cast<QLabel*>(ControlWidget(IDC_PRINTING_PAGE));
    if (pageLine == nullptr) {
        return;
    }
    pageLine->setText(QString::fromStdString(
        FormatDialogLine(TemplateText(Template(), IDC_PRINTING_PAGE), {std::to_string(page)})));
    pageLine->show();
    if (QWidget* nowPrinting = ControlWidget(IDC_PRINTING_NOW)) {
        nowPrinting->hide();
    }
}

void TPrintingDialog::Finish() {
    if (Widget() != nullptr) {
        Widget()->hide();
    }
}

TCommandHandler TPrintingDialog::Find(unsigned id) {
    static constexpr std::array<TCommandEntry<TPrintingDialog>, 1> kCommands{{
        {IDCANCEL, &TPrintingDialog::CmCancelRun},
    }};
    return FindInTableOrBase<TDialog>(this, kCommands, id);
}

void TPrintingDialog::CmCancelRun() {
    CancelPressed = true;
    if (QWidget* cancel = ControlWidget(IDCANCEL)) {
        cancel->setEnabled(false);
    }
}
