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
    // A new user's unit is the locale's: millimetres in every test that does not choose one.
    qputenv("LC_MEASUREMENT", "C");
    SetProgramIdentity(KorvelIdentity("korvel"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
