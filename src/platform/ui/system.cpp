// Window services by their classic names: pop-ups, repainting and window texts.
#include "system.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>
#include <cstring>

#include "qt_handles_p.h"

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

namespace {
QRect RectOf(const TRect& rect) {
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}
}  // namespace

// The client geometry, not the frame's: Qt places a window by its inside exactly under a window
// manager, while the frame's size is known only once the window is shown.
bool GetWindowPlacement(HWND window, WindowPlacement* placement) {
    const QWidget* widget = WidgetFromHandle(window);
    if (widget == nullptr || placement == nullptr) {
        return false;
    }
    const Qt::WindowStates state = widget->windowState();
    // Qt keeps the normal geometry aside when a window grows to fill the screen; a minimised
    // window keeps its own geometry, and comes back at least normal.
    const bool filling = (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
    const QRect normal = filling && widget->normalGeometry().isValid() ? widget->normalGeometry()
                                                                       : widget->geometry();
    placement->showCmd = (state & Qt::WindowMaximized) != 0 ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    placement->rcNormalPosition = {normal.left(), normal.top(), normal.left() + normal.width(),
                                   normal.top() + normal.height()};
    return true;
}

bool SetWindowPlacement(HWND window, const WindowPlacement& placement) {
    QWidget* widget = WidgetFromHandle(window);
    if (widget == nullptr) {
        return false;
    }
    widget->setGeometry(RectOf(placement.rcNormalPosition));
    const Qt::WindowStates others = widget->windowState() & ~Qt::WindowMaximized;
    widget->setWindowState(placement.showCmd == SW_SHOWMAXIMIZED ? others | Qt::WindowMaximized
                                                                 : others);
    return true;
}

bool IsOnAScreen(const TRect& rect) {
    const QRect window = RectOf(rect);
    if (window.isEmpty()) {
        return false;
    }
    const QPoint topMiddle(window.left() + window.width() / 2, window.top());
    const qint64 area = qint64{window.width()} * window.height();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect available = screen->availableGeometry();
        const QRect shared = available.intersected(window);
        if (available.contains(topMiddle) && 2 * qint64{shared.width()} * shared.height() >= area) {
            return true;
        }
    }
    return false;
}

void GetClientRect(HWND window, TRect* rect) {
    const QWidget* widget = WidgetFromHandle(window);
    const QRect inside = widget != nullptr ? widget->rect() : QRect();
    *rect = {inside.left(), inside.top(), inside.right() + 1, inside.bottom() + 1};
}
