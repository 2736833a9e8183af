// Dialog units as the classic dialog manager measures them, from the font of the template.
#include "dialog_units_p.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>

#include "platform/core/resource.h"
#include "resource_text_p.h"

QFont DialogFont(const DialogTemplate& dialog) {
    QFont font = QApplication::font();
    if (!dialog.fontName.empty()) {
        QFont wanted(ResourceText(dialog.fontName), dialog.pointSize);
        if (QFontInfo(wanted).family().compare(wanted.family(), Qt::CaseInsensitive) == 0) {
            return wanted;
        }
    }
    if (dialog.pointSize > 0) {
        font.setPointSize(dialog.pointSize);
    }
    return font;
}

BaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int average = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    return {std::max(1, average), std::max(1, metrics.height())};
}

QRect ToPixels(const BaseUnits& units, int x, int y, int cx, int cy) {
    return QRect((x * units.x) / 4, (y * units.y) / 8, (cx * units.x) / 4, (cy * units.y) / 8);
}
