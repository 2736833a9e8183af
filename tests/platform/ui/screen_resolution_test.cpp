// The screen's resolution from what it reports: an inch drawn in logical pixels is an inch on
// the glass at every scale factor, one figure for both axes where the millimetres were only
// rounded, and the logical resolution where the reported size cannot be the screen's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "platform/ui/screen_resolution.h"

namespace {

// A screen of `deviceWidth` x `deviceHeight` device pixels shown at `scale`, reporting the
// physical size `widthMm` x `heightMm`; the device pixels per inch it truly has across and down
// (0: the logical resolution is expected).
struct ScreenRow {
    const char* what;
    double scale;
    double deviceWidth;
    double deviceHeight;
    double widthMm;
    double heightMm;
    double trueDpiX;
    double trueDpiY;
};

constexpr double kScales[] = {1, 1.25, 1.5, 2, 3};

constexpr ScreenRow kScreens[] = {
    {"96 dpi, exact size", 0, 1920, 1200, 508, 317.5, 96, 96},
    {"192 dpi, exact size", 0, 3840, 2400, 508, 317.5, 192, 192},
    // 317.5 mm reported as 317: the horizontal figure, the finer of the two, serves both.
    {"96 dpi, height rounded", 0, 1920, 1200, 508, 317, 96, 96},
    {"192 dpi, height rounded", 0, 3840, 2400, 508, 317, 192, 192},
    {"96 dpi, width rounded up", 0, 1920, 1080, 509, 285.75, 1920 * 25.4 / 509, 1920 * 25.4 / 509},
    // Standing on end, the longer side is the vertical one.
    {"portrait, width rounded", 0, 1200, 1920, 317, 508, 96, 96},
    // More than rounding explains: each axis its own figure.
    {"96 dpi, 316 mm high", 0, 1920, 1200, 508, 316, 96, 1200 * 25.4 / 316},
    {"wide pixels", 0, 1920, 1200, 508, 300, 96, 101.6},
    // Reports no screen can make.
    {"no size", 0, 1920, 1200, 0, 0, 0, 0},
    {"no height", 0, 1920, 1200, 508, 0, 0, 0},
    {"one millimetre", 0, 1920, 1080, 1, 1, 0, 0},
    {"aspect ratio as size", 0, 1920, 1080, 16, 9, 0, 0},
    {"projector four metres wide", 0, 1920, 1080, 4000, 2250, 0, 0},
    {"axes far apart", 0, 1920, 1200, 508, 150, 0, 0},
};

TEST(ScreenResolutionTest, AnInchOfLogicalPixelsIsAnInchAtEveryScale) {
    for (const ScreenRow& row : kScreens) {
        for (const double scale : kScales) {
            const ScreenReport report{.logicalWidth = row.deviceWidth / scale,
                                      .logicalHeight = row.deviceHeight / scale,
                                      .widthMm = row.widthMm,
                                      .heightMm = row.heightMm,
                                      .devicePixelRatio = scale,
                                      .logicalDpiX = 96,
                                      .logicalDpiY = 120};
            const ScreenResolution found = ResolutionOfScreen(report);
            if (row.trueDpiX == 0) {
                EXPECT_DOUBLE_EQ(found.x, 96) << row.what << " at " << scale;
                EXPECT_DOUBLE_EQ(found.y, 120) << row.what << " at " << scale;
                continue;
            }
            // Logical pixels per inch times the pixel ratio: the device pixels in an inch.
            EXPECT_NEAR(found.x * scale, row.trueDpiX, 1e-9) << row.what << " at " << scale;
            EXPECT_NEAR(found.y * scale, row.trueDpiY, 1e-9) << row.what << " at " << scale;
        }
    }
}

// The calibration multiplies both axes of its own screen only, and 1 takes it away.
TEST(ScreenResolutionTest, CalibrationScalesItsScreenUntilRemoved) {
    QWidget widget;
    widget.show();
    const std::string key = ScreenKeyOf(reinterpret_cast<HWND>(&widget));
    const QScreen* screen = widget.screen();
    const QString size = QStringLiteral("%1x%2")
                             .arg(qRound(screen->geometry().width() * screen->devicePixelRatio()))
                             .arg(qRound(screen->geometry().height() * screen->devicePixelRatio()));
    EXPECT_TRUE(QString::fromStdString(key).endsWith(size)) << key;
    const double x = ScreenDpi(widget).x;
    const double y = ScreenDpi(widget).y;

    SetScreenCorrection("Another screen 640x480", 2.0);
    EXPECT_DOUBLE_EQ(ScreenDpi(widget).x, x);
    SetScreenCorrection(key, 0.98);
    EXPECT_DOUBLE_EQ(ScreenDpi(widget).x, x * 0.98);
    EXPECT_DOUBLE_EQ(ScreenDpi(widget).y, y * 0.98);
    EXPECT_DOUBLE_EQ(ScreenResolutionOf(reinterpret_cast<HWND>(&widget)).y, y * 0.98);
    EXPECT_DOUBLE_EQ(ScreenCorrection(QString::fromStdString(key).toUpper().toStdString()), 0.98);
    SetScreenCorrection(key, 1.0);
    SetScreenCorrection("Another screen 640x480", 1.0);
    EXPECT_DOUBLE_EQ(ScreenDpi(widget).x, x);
    EXPECT_DOUBLE_EQ(ScreenCorrection(key), 1.0);
}

}  // namespace
