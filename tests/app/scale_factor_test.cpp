// The preview at true size under every scale factor: the test program runs itself again in a
// child process for each factor (the factor is read when the application starts), on the
// offscreen platform and on a virtual X display when one can be started, and the child measures
// its staves in the device pixels of the grabbed preview.
#include <QApplication>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QWidget>
#include <QtMath>

#include "support/event_waits.h"
#include "support/main_window_fixture.h"
#include "support/true_size.h"

namespace {

// Set in the child: the device pixels per inch across and down it must draw at.
constexpr char kTrueDpiVariable[] = "KORVEL_TEST_TRUE_DPI";
// Disabled, so that it runs only in the child, where the factor is set before the start.
constexpr char kChildTest[] = "MainWindowTest.DISABLED_ScaledRunDrawsStavesAtTrueSize";

// The child's half: the program as it starts under the factor given it, measured.
TEST_F(MainWindowTest, DISABLED_ScaledRunDrawsStavesAtTrueSize) {
    const QStringList trueDpi = qEnvironmentVariable(kTrueDpiVariable).split(' ');
    ASSERT_EQ(trueDpi.size(), 2) << "run by the scale factor tests, which set " << kTrueDpiVariable;
    Folder.Write("program/korvel.ini", "[Defaults]\nNumberStaves=3\n");
    StartProgram();
    // Grabbed in device pixels, whatever the ratio of logical ones to them.
    QImage image = Client().Widget()->grab().toImage();
    image.setDevicePixelRatio(1);
    const double pixelsPerMmY = trueDpi[1].toDouble() / 25.4;
    // The caption grows with the factor, and its rows of text are no ruled lines: the page's
    // first 20 mm hold nothing else.
    QPainter(&image).fillRect(0, 0, image.width(), qRound(20 * pixelsPerMmY), Qt::white);
    ExpectThreeStavesAtTrueSize(image, Client().GetPageSize().Width / 1000.0,
                                trueDpi[0].toDouble() / 25.4, pixelsPerMmY);
}

// The other child: the first start's window under the factor given, with room left around it
// for a window manager's title bar and borders (some 30 device pixels high).
constexpr char kFirstWindowChild[] = "MainWindowTest.DISABLED_FirstWindowStandsInsideTheScreen";
constexpr int kTitleBarPixels = 30;

TEST_F(MainWindowTest, DISABLED_FirstWindowStandsInsideTheScreen) {
    StartProgram();
    const QWidget& frame = *Frame().Widget();
    const QRect available = frame.screen()->availableGeometry();
    const int titleBar = qCeil(kTitleBarPixels / frame.devicePixelRatioF());
    const QRect framed =
        frame.frameGeometry().adjusted(-titleBar / 4, -titleBar, titleBar / 4, titleBar / 4);
    EXPECT_TRUE(available.contains(framed))
        << "window " << framed.x() << "," << framed.y() << " " << framed.width() << "x"
        << framed.height() << " on " << available.width() << "x" << available.height();
    // Still a window to work in: the page's status line is whole inside it.
    EXPECT_TRUE(frame.rect().contains(Frame().Widget()->findChild<QStatusBar*>()->geometry()));
}

struct ScaleRow {
    const char* variable;  // how the factor is given
    const char* factor;
};

constexpr ScaleRow kScales[] = {
    {"QT_SCALE_FACTOR", "1"},           {"QT_SCALE_FACTOR", "1.25"},
    {"QT_SCALE_FACTOR", "1.5"},         {"QT_SCALE_FACTOR", "2"},
    {"QT_SCALE_FACTOR", "3"},           {"QT_SCREEN_SCALE_FACTORS", "2"},
    {"QT_SCREEN_SCALE_FACTORS", "1.5"},
};

// Runs the child test on `platform` under `scale`; its output when it fails.
void ExpectChildDrawsAt(const QString& platform, const ScaleRow& scale, const char* trueDpi,
                        const QProcessEnvironment& extra = {}, const char* childTest = kChildTest) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_SCALE_FACTOR");
    environment.remove("QT_SCREEN_SCALE_FACTORS");
    environment.insert(extra);
    environment.insert("QT_QPA_PLATFORM", platform);
    environment.insert(scale.variable, scale.factor);
    environment.insert(kTrueDpiVariable, trueDpi);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=") + childTest,
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForFinished(60000)) << scale.variable << "=" << scale.factor;
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0)
        << scale.variable << "=" << scale.factor << " on " << platform.toStdString() << ":\n"
        << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

// The offscreen screen is 100 device pixels to the inch, whatever the factor.
TEST(ScaleFactorTest, OffscreenPreviewKeepsTrueSizeAtEveryFactor) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile screens(folder.filePath("screens.json"));
    ASSERT_TRUE(screens.open(QIODevice::WriteOnly));
    screens.write(R"({"screens": [{"name": "Test screen", "x": 0, "y": 0,
                      "width": 1920, "height": 1200, "logicalDpi": 96}]})");
    screens.close();
    for (const ScaleRow& scale : kScales) {
        ExpectChildDrawsAt("offscreen:configfile=" + screens.fileName(), scale, "100 100");
    }
}

// An X server of 1920 x 1200 pixels at 96 to the inch reports 508 x 317 mm: the height's
// millimetres are rounded, and the preview keeps the 96 of the width down the page too.
class VirtualDisplay {
  public:
    VirtualDisplay() {
        const QString server = QStandardPaths::findExecutable("Xvfb");
        if (server.isEmpty()) {
            return;
        }
        // The server picks a free display and writes its number when it is ready.
        Server.start(server, {"-displayfd", "1", "-screen", "0", "1920x1200x24", "-dpi", "96",
                              "-nolisten", "tcp"});
        while (Server.waitForReadyRead(kProcessWait)) {
            Number += QString::fromLatin1(Server.readAllStandardOutput());
            if (Number.endsWith('\n')) {
                Number = Number.trimmed();
                return;
            }
        }
        Number.clear();
    }
    ~VirtualDisplay() {
        if (Server.state() != QProcess::NotRunning) {
            Server.terminate();
            Server.waitForFinished(kProcessWait);
        }
    }
    // ":N", or empty when there is no server.
    QString Name() const { return Number.isEmpty() ? QString() : ":" + Number; }

  private:
    QProcess Server;
    QString Number;
};

// A screen of 1280 x 1024 at a factor of 2 has 640 x 512 pixels of room: the window of a first
// start, 900 x 760 where there is room, must shrink to stand inside it with its frame.
TEST(ScaleFactorTest, FirstWindowStandsInsideASmallScaledScreen) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile screens(folder.filePath("screens.json"));
    ASSERT_TRUE(screens.open(QIODevice::WriteOnly));
    screens.write(R"({"screens": [{"name": "Small screen", "x": 0, "y": 0,
                      "width": 1280, "height": 1024, "logicalDpi": 96}]})");
    screens.close();
    for (const ScaleRow& scale :
         {ScaleRow{"QT_SCALE_FACTOR", "2"}, ScaleRow{"QT_SCALE_FACTOR", "1"},
          ScaleRow{"QT_SCREEN_SCALE_FACTORS", "1.5"}}) {
        ExpectChildDrawsAt("offscreen:configfile=" + screens.fileName(), scale, "100 100", {},
                           kFirstWindowChild);
    }
}

TEST(ScaleFactorTest, VirtualDisplayPreviewKeepsTrueSizeAtEveryFactor) {
    VirtualDisplay display;
    if (display.Name().isEmpty()) {
        GTEST_SKIP() << "no virtual X server (Xvfb) to run on";
    }
    QProcessEnvironment onDisplay;
    onDisplay.insert("DISPLAY", display.Name());
    for (const ScaleRow& scale : kScales) {
        ExpectChildDrawsAt("xcb", scale, "96 96", onDisplay);
    }
}

}  // namespace
