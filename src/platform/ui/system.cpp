// Window services by their classic names: pop-ups, repainting and window texts.
#include "system.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cstring>

#include "qt_handles.h"

QString WidgetText(const QWidget* widget) {
    if (widget == nullptr) {
        return {};
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return edit->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    return widget->windowTitle();
}

void SetWidgetText(QWidget* widget, const QString& text) {
    if (widget == nullptr) {
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // A text set by the program shows from its start, however narrow the box.
        edit->setText(text);
        edit->setCursorPosition(0);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    } else {
        widget->setWindowTitle(text);
    }
}

HWND GetLastActivePopup(HWND owner) {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return HandleOf(modal);
    }
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return HandleOf(popup);
    }
    return owner;
}

void InvalidateRect(HWND window, const TRect* rect, bool) {
    QWidget* widget = WidgetFromHandle(window);
    if (widget == nullptr) {
        return;
    }
    if (rect == nullptr) {
        widget->update();
    } else {
        widget->update(
            QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1)));
    }
}

int GetWindowText(HWND window, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) {
        return 0;
    }
    const QByteArray text = WidgetText(WidgetFromHandle(window)).toUtf8();
    const auto length = std::min<qsizetype>(text.size(), size - 1);
    std::memcpy(buffer, text.constData(), static_cast<std::size_t>(length));
    buffer[length] = '\0';
    return static_cast<int>(length);
}

void SetWindowText(HWND window, const std::string& text) {
    SetWidgetText(WidgetFromHandle(window), QString::fromStdString(text));
}

void GetClientRect(HWND window, TRect* rect) {
    const QWidget* widget = WidgetFromHandle(window);
    const QRect inside = widget != nullptr ? widget->rect() : QRect();
    *rect = {inside.left(), inside.top(), inside.right() + 1, inside.bottom() + 1};
}
