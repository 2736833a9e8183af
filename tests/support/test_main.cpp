// Runs the tests inside a QApplication on the offscreen platform, with no display needed.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

#include "resources/korvel_identity.h"

namespace {

QtMessageHandler qtHandler = nullptr;

// The offscreen platform says, each time a window asks, that it cannot do what only a window
// system does (pass size hints on, raise a window, grab the keyboard): those exact notes are
// dropped, every other message is shown.
void WithoutOffscreenNotes(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    static const QStringList kOffscreenNotes = {
        QStringLiteral("This plugin does not support propagateSizeHints()"),
        QStringLiteral("This plugin does not support raise()"),
        QStringLiteral("This plugin does not support grabbing the keyboard"),
    };
    if (type == QtWarningMsg && kOffscreenNotes.contains(message)) {
        return;
    }
    qtHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // A run with no desktop session (a build machine, a container) has no runtime folder, which
    // Qt would otherwise note once in every test program and every program the tests start: the
    // tests have one of their own, private to this user as such a folder must be.
    std::optional<QTemporaryDir> runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtime.emplace(QDir::tempPath() + "/korvel-tests-runtime-XXXXXX");
        if (runtime->isValid()) {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
        }
    }
    qtHandler = qInstallMessageHandler(WithoutOffscreenNotes);
    QStandardPaths::setTestModeEnabled(true);
    // A new user's unit is the locale's: millimetres in every test that does not choose one.
    qputenv("LC_MEASUREMENT", "C");
    SetProgramIdentity(KorvelIdentity("korvel"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
