// Runs some of a test program's tests again at another scale: the scale factor is read when the
// application starts, so they run in a child of the test program started under it.
#pragma once

#include <QString>

// Whether this test program is such a child run (a test that starts children skips itself there).
bool InScaledRun();
// The factor this run was started under: 1 in the test program's own run.
double ScaledRunFactor();
// Runs the tests `filter` names (a --gtest_filter) in a child under QT_SCALE_FACTOR=`factor`,
// and fails with the child's output unless all `count` of them pass.
void ExpectPassAtScale(const QString& filter, int count, const QString& factor);
