// How many of a window's logical pixels make an inch on its screen, so that lengths are drawn at
// their true size, and the user's calibration of each screen.
#pragma once

#include <string>

#include "platform/core/types.h"

class QWidget;

// What a screen says of itself: its size in logical (device-independent) pixels, its physical
// size in millimetres (0 when unknown), how many device pixels a logical one covers, and the
// resolution the system assumes when there is no physical size.
struct ScreenReport {
    double logicalWidth = 0;
    double logicalHeight = 0;
    double widthMm = 0;
    double heightMm = 0;
    double devicePixelRatio = 1;
    double logicalDpiX = 96;
    double logicalDpiY = 96;
};

// Logical pixels per inch across and down.
struct ScreenResolution {
    double x = 96;
    double y = 96;
};

// The resolution at which a painter in logical pixels draws an inch as an inch: the logical
// size over the physical size, at every device pixel ratio. Both axes take one figure when
// the two differ by no more than the rounding of the report to whole millimetres and whole
// pixels explains, that of the longer side, where half a millimetre is the smaller error. A
// screen that reports no plausible size gets the logical resolution.
ScreenResolution ResolutionOfScreen(const ScreenReport& report);

// The resolution of the screen `widget` is on, with that screen's calibration applied.
ScreenResolution ScreenDpi(const QWidget& widget);

// The name of the screen `window` is on as the system gives it, and its size in device pixels:
// "HDMI-1 1920x1080"; without a name the size alone. Empty for a handle of no window.
std::string ScreenKeyOf(HWND window);
// The resolution of the screen of `window`, calibration applied.
ScreenResolution ScreenResolutionOf(HWND window);
// The calibration of the screen named by `screenKey` (as ScreenKeyOf gives it, in any case):
// every length drawn on it is `factor` times what the screen's report gives. 1 removes it.
void SetScreenCorrection(const std::string& screenKey, double factor);
// Removes every calibration, for a program that reads them all afresh.
void ForgetScreenCorrections();
// The calibration in force for the screen, 1 when it has none.
double ScreenCorrection(const std::string& screenKey);
