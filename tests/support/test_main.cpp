// Runs the tests inside a QApplication on the offscreen platform, with no display needed.
#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "resources/korvel_identity.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QStandardPaths::setTestModeEnabled(true);
    SetProgramIdentity(KorvelIdentity("korvel"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
