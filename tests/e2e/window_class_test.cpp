// The program on a real X display (a private Xvfb, with a window manager where one is there):
// the class its window carries for the desktop, and the place it opens at from the settings
// file, inside the window manager's frame.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <memory>
#include <string>

#include "support/event_waits.h"
#include "support/modal.h"
#include "support/no_print_server.h"
#include "support/temp_folder.h"

namespace {

constexpr char kTitle[] = "Korvel manuscript printer";

// A process ended when the test ends, whatever it did.
struct Child {
    QProcess process;
    ~Child() {
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            if (!process.waitForFinished(kProcessWait)) {
                process.kill();
                process.waitForFinished();
            }
        }
    }
};

class X11DisplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xprop", "xwininfo"}) {
            if (QStandardPaths::findExecutable(tool).isEmpty()) {
                GTEST_SKIP() << tool << " is not installed";
            }
        }
        // Xvfb finds a free display itself and says which on its standard output.
        Server.process.start(
            "Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        ASSERT_TRUE(WaitFor([this] { return Server.process.canReadLine(); }, kProcessWait))
            << "Xvfb did not start";
        Display = ":" + QString::fromLatin1(Server.process.readLine()).trimmed();
    }

    // Starts a window manager on the display; false when none is installed.
    bool StartWindowManager() {
        if (QStandardPaths::findExecutable("openbox").isEmpty()) {
            return false;
        }
        Manager.process.setProcessEnvironment(Environment());
        Manager.process.start("openbox", {});
        // Up once it has taken the root window, which it marks with its check window.
        return WaitFor(
            [this] {
                return Tool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
            },
            kProcessWait);
    }

    void StartProgram() {
        Program.process.setProcessEnvironment(Environment());
        Program.process.start(KORVEL_BINARY_DIR "/bin/korvel", {});
        ASSERT_TRUE(WaitFor(
            [this] {
                return !Tool("xwininfo", {"-name", kTitle}).isEmpty();
            },
            kProcessWait))
            << "the main window did not appear on " << Display.toStdString() << "; the program "
            << (Program.process.state() == QProcess::NotRunning
                    ? "ended with " + std::to_string(Program.process.exitCode())
                    : std::string("still runs"))
            << ": " << Program.process.readAllStandardError().toStdString();
    }

    // A tool's standard output on the display; empty when it failed.
    QString Tool(const QString& tool, QStringList arguments) const {
        QProcess process;
        process.setProcessEnvironment(Environment());
        process.start(tool, arguments);
        if (!process.waitForFinished(kProcessWait) || process.exitCode() != 0) {
            return {};
        }
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

    // A number xwininfo reports about the main window, after `label`.
    int WindowInfo(const QString& label) const {
        const QRegularExpression line(QRegularExpression::escape(label) + R"(:\s*(-?\d+))");
        const QRegularExpressionMatch match = line.match(Tool("xwininfo", {"-name", kTitle}));
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }

    QProcessEnvironment Environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", Display);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("HOME", QString::fromStdString(Folder.Path() + "home"));
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString(Folder.Path() + "config"));
        environment.insert("CUPS_SERVER", kNoPrintServer);
        return environment;
    }

    TempFolder Folder;
    QString Display;
    // Ended in the reverse order: the program, its window manager, the display.
    Child Server;
    Child Manager;
    Child Program;
};

TEST_F(X11DisplayTest, TheWindowsClassIsTheDesktopId) {
    StartProgram();
    EXPECT_EQ(Tool("xprop", {"-name", kTitle, "WM_CLASS"}).trimmed(),
              R"(WM_CLASS(STRING) = "korvel", "org.korvel.Korvel")");
}

// The place kept is the window's inside: it opens there exactly, the frame round it.
TEST_F(X11DisplayTest, AKeptPlaceOpensExactlyThereInsideTheFrame) {
    if (!StartWindowManager()) {
        GTEST_SKIP() << "no window manager to frame the window";
    }
    Folder.Write("config/korvel/korvel.ini",
                 "[Window]\nLeft=300\nTop=200\nWidth=640\nHeight=480\nMaximized=0\n");
    StartProgram();
    // Placed once the window manager has framed it and shows it.
    ASSERT_TRUE(WaitFor(
        [this] {
            return Tool("xprop", {"-name", kTitle, "_NET_FRAME_EXTENTS"}).contains("CARDINAL") &&
                   Tool("xwininfo", {"-name", kTitle}).contains("IsViewable");
        },
        kProcessWait));
    EXPECT_EQ(WindowInfo("Absolute upper-left X"), 300);
    EXPECT_EQ(WindowInfo("Absolute upper-left Y"), 200);
    EXPECT_EQ(WindowInfo("Width"), 640);
    EXPECT_EQ(WindowInfo("Height"), 480);
}

}  // namespace
