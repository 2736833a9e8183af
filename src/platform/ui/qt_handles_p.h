// Inside the platform: window handles are the widgets they name.
#pragma once

#include <QWidget>

#include "platform/core/types.h"

inline HWND HandleOf(const QWidget* widget) {
    return reinterpret_cast<HWND>(const_cast<QWidget*>(widget));
}

// The live widget a handle names, or null for a handle of a widget that is gone.
QWidget* WidgetFromHandle(HWND handle);

// The text a window shows: an edit's contents, a label's or button's text, else its title.
QString WidgetText(const QWidget* widget);
void SetWidgetText(QWidget* widget, const QString& text);
