// The resolution of the screen a widget stands on, so that lengths come out at their true size.
#pragma once

class QWidget;

// Dots per inch across (`horizontal`) or down the screen of `widget`.
double ScreenDpi(const QWidget& widget, bool horizontal);
