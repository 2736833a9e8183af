// The child runs of a test program at another scale factor.
#include "support/scaled_run.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

// Set in the child: the factor it was started under.
constexpr char kScaledRunVariable[] = "KORVEL_TEST_SCALED_RUN";

}  // namespace

bool InScaledRun() {
    return qEnvironmentVariableIsSet(kScaledRunVariable);
}

double ScaledRunFactor() {
    return InScaledRun() ? qEnvironmentVariable(kScaledRunVariable).toDouble() : 1.0;
}

void ExpectPassAtScale(const QString& filter, int count, const QString& factor) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_SCREEN_SCALE_FACTORS");
    environment.insert("QT_SCALE_FACTOR", factor);
    environment.insert(kScaledRunVariable, factor);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + filter});
    ASSERT_TRUE(child.waitForFinished(300000)) << "the run at scale " << factor.toStdString();
    const std::string output = QString::fromLocal8Bit(child.readAll()).toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(child.exitCode(), 0) << "at scale " << factor.toStdString() << ":\n" << output;
    const std::string passed = "[  PASSED  ] " + std::to_string(count) + " test";
    EXPECT_NE(output.find(passed), std::string::npos) << output;
}
