// ChooseColour on QColorDialog, run modally over its owner.
#include "colour_dialog.h"

#include <QColorDialog>

#include "qt_handles_p.h"

std::optional<std::uint32_t> ChooseColour(HWND owner, std::uint32_t rgb, const std::string& title) {
    QColorDialog dialog(QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb)),
                        WidgetFromHandle(owner));
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setObjectName(QStringLiteral("colourDialog"));
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(dialog.selectedColor().rgb() & 0xFFFFFFu);
}
