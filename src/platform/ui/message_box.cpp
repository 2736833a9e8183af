// Message boxes on QMessageBox, with the classic styles and answers.
#include "message_box_p.h"

#include <QMessageBox>

#include "qt_handles_p.h"

namespace {

MessageBoxHandler& Handler() {
    static MessageBoxHandler handler;
    return handler;
}

QMessageBox::Icon IconOf(unsigned style) {
    switch (style & MB_ICONMASK) {
        case MB_ICONHAND:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONEXCLAMATION:
            return QMessageBox::Warning;
        case MB_ICONASTERISK:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

int ShowRealMessageBox(const MessageBoxCall& call) {
    QMessageBox box(IconOf(call.style), QString::fromStdString(call.caption),
                    QString::fromStdString(call.text), QMessageBox::NoButton,
                    WidgetFromHandle(call.owner));
    box.setTextFormat(Qt::PlainText);
    // Escape answers as the box's way out: Cancel where there is one, else No, else OK.
    switch (call.style & MB_TYPEMASK) {
        case MB_OKCANCEL:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case MB_YESNOCANCEL:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Yes);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case MB_YESNO:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            box.setEscapeButton(QMessageBox::No);
            break;
        default:
            box.addButton(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Ok);
    }
    if (call.owner == nullptr || (call.style & MB_TASKMODAL) != 0) {
        box.setWindowModality(Qt::ApplicationModal);
    }
    switch (box.exec()) {
        case QMessageBox::Cancel:
            return IDCANCEL;
        case QMessageBox::Yes:
            return IDYES;
        case QMessageBox::No:
            return IDNO;
        default:
            return IDOK;
    }
}

}  // namespace

int MessageBox(HWND owner, const std::string& text, const std::string& caption, unsigned style) {
    const MessageBoxCall call{owner, text, caption, style};
    return Handler() ? Handler()(call) : ShowRealMessageBox(call);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    return std::exchange(Handler(), std::move(handler));
}
